#!/bin/sh
# Start-up time of the desktop program: runs it N times with
# ORVALIS_STARTUP_PROBE set (it then quits once its window is painted and
# prints "startup_ms=..." on stderr) and prints min / median / max in ms.
#
#   scripts/startup-bench.sh [-n N] [--offscreen | --xvfb] [path/to/orvalis]
#
# By default the runs go under Xvfb when xvfb-run is installed (a real X
# server, fonts and window mapping included), else on Qt's offscreen
# platform. The settings are read from a scratch folder, never the user's.
set -eu

runs=20
mode=auto
bin=""
while [ $# -gt 0 ]; do
  case "$1" in
    -n) runs=$2; shift 2 ;;
    --offscreen) mode=offscreen; shift ;;
    --xvfb) mode=xvfb; shift ;;
    -h|--help) sed -n '2,10p' "$0"; exit 0 ;;
    *) bin=$1; shift ;;
  esac
done
root=$(cd "$(dirname "$0")/.." && pwd)
# The program scripts/build.sh builds (its ORVALIS_BUILD_DIR, default build).
[ -n "$bin" ] || bin="$root/${ORVALIS_BUILD_DIR:-build}/gui/orvalis"
[ -x "$bin" ] || { echo "no program at $bin (build it, or pass its path)" >&2; exit 1; }
if [ "$mode" = auto ]; then
  if command -v xvfb-run >/dev/null 2>&1; then mode=xvfb; else mode=offscreen; fi
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export ORVALIS_STARTUP_PROBE=1 ORVALIS_BIN="$bin" RUNS="$runs"

# One run per line of output, "startup_ms=<ms>".
loop='i=0; while [ $i -lt "$RUNS" ]; do "$ORVALIS_BIN" 2>&1 | grep "^startup_ms=" || true; i=$((i+1)); done'
if [ "$mode" = xvfb ]; then
  unset QT_QPA_PLATFORM
  xvfb-run -a -s "-screen 0 1280x800x24" sh -c "$loop" >"$scratch/times"
else
  QT_QPA_PLATFORM=offscreen sh -c "$loop" >"$scratch/times"
fi

sed 's/^startup_ms=//' "$scratch/times" | sort -n | awk -v mode="$mode" '
  { t[NR] = $1 }
  END {
    if (NR == 0) { print "no run reported a time" > "/dev/stderr"; exit 1 }
    med = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
    printf "orvalis start-up (%s, %d runs): min %.1f ms, median %.1f ms, max %.1f ms\n",
           mode, NR, t[1], med, t[NR]
  }'
