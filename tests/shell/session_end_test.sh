#!/usr/bin/env bash
# The desktop program ended by SIGTERM (a logout, a shutdown): it ends as a
# program that quits does, status 0, its files left as they were.
#   session_end_test.sh path/to/orvalis
set -u
bin=$1
home=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME/Orvalis/Orvalis" && chmod 700 "$XDG_RUNTIME_DIR"
ani=$XDG_DATA_HOME/Orvalis/Orvalis/Ani.txt
printf '# mes anniversaires\n03;05;Paul;70\n' >"$ani"
cp "$ani" "$home/ani.before"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

QT_QPA_PLATFORM=offscreen "$bin" >"$home/out" 2>&1 &
pid=$!
# Ready once it catches SIGTERM (bit 15 of the caught signals' mask).
catches_term() {
  local mask
  mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$pid/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && (( (16#$mask & 0x4000) != 0 ))
}
for _ in $(seq 400); do
  catches_term && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
catches_term || fail "orvalis does not catch SIGTERM: $(cat "$home/out")"
kill -TERM "$pid"
wait "$pid"
status=$?
pid=""
[ "$status" -eq 0 ] || fail "SIGTERM: status $status, not the program's own end ($(cat "$home/out"))"
cmp -s "$ani" "$home/ani.before" || fail "Ani.txt changed"
[ ! -e "$ani.recuperation" ] || fail "a recovery file with nothing to recover"

[ "$failures" -eq 0 ] && echo "session_end: all passed"
exit $((failures > 0))
