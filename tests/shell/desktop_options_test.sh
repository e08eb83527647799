#!/usr/bin/env bash
# The desktop program's command line, run as a user runs it:
#   desktop_options_test.sh path/to/orvalis VERSION
# --help and --version answer without any display; an unknown option is one
# French line and status 2; Qt's own options (-platform) are still taken.
set -u
bin=$1
version=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run ARGS...: sets status, out, err. No display at all, and the X11 platform
# asked for: a program that opened any window here would abort.
run() {
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$bin" "$@" 2>"$home/err")
  status=$?
  err=$(cat "$home/err")
}

run --version
[ "$status" -eq 0 ] || fail "--version: status $status ($err)"
[ "$out" = "orvalis $version" ] || fail "--version printed '$out'"
[ -z "$err" ] || fail "--version wrote on stderr: $err"

run --help
help=$out
[ "$status" -eq 0 ] || fail "--help: status $status ($err)"
[ -z "$err" ] || fail "--help wrote on stderr: $err"
for want in "Utilisation : orvalis [options]" "-h, --help" "--version" "Affiche la version d'Orvalis" \
            "orvalis-cli aide"; do
  [[ $help == *"$want"* ]] || fail "--help does not show '$want': $help"
done
run -h
[ "$status" -eq 0 ] && [ "$out" = "$help" ] || fail "-h differs from --help (status $status)"

env -u DISPLAY "$bin" --version >/dev/full 2>"$home/err"
status=$?
[ "$status" -eq 1 ] || fail "--version >/dev/full: status $status"
[ "$(wc -l <"$home/err")" -eq 1 ] && grep -q "^orvalis: " "$home/err" || fail "--version >/dev/full: $(cat "$home/err")"

# Refused once the application exists (offscreen: no display needed).
out=$(QT_QPA_PLATFORM=offscreen "$bin" --inconnue 2>"$home/err")
status=$?
[ "$status" -eq 2 ] || fail "--inconnue: status $status"
[ -z "$out" ] || fail "--inconnue printed: $out"
[ "$(cat "$home/err")" = "orvalis: option inconnue : --inconnue (la liste : orvalis --help)" ] ||
  fail "--inconnue: $(cat "$home/err")"

# Qt's own option is no unknown option: the window opens, is painted, and the
# start-up probe closes it.
QT_QPA_PLATFORM=offscreen ORVALIS_STARTUP_PROBE=1 "$bin" -style fusion >/dev/null 2>"$home/err"
status=$?
[ "$status" -eq 0 ] || fail "-style fusion: status $status ($(cat "$home/err"))"
grep -q "option inconnue" "$home/err" && fail "-style refused: $(cat "$home/err")"

if ((failures > 0)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the desktop program's options answer as expected"
