#!/usr/bin/env bash
# Starts the desktop program N times in a row (default 200) on one Xvfb
# server, each start under strace, and fails on any start that does not
# paint its month grid (ORVALIS_STARTUP_PROBE prints "startup_ms=" once it
# has) or that opens more than one connection to the display.
#
#   scripts/startup-check.sh [-n N] [--screen WxH] [--scale F] [path/to/orvalis]
set -euo pipefail

runs=200
screen=1600x1000
scale=""
bin=""
while [ $# -gt 0 ]; do
  case "$1" in
    -n) runs=$2; shift 2 ;;
    --screen) screen=$2; shift 2 ;;
    --scale) scale=$2; shift 2 ;;
    -h|--help) sed -n '2,7p' "$0"; exit 0 ;;
    *) bin=$1; shift ;;
  esac
done
root=$(cd "$(dirname "$0")/.." && pwd)
[ -n "$bin" ] || bin="$root/${ORVALIS_BUILD_DIR:-build}/gui/orvalis"
[ -x "$bin" ] || { echo "startup-check : pas de programme en $bin" >&2; exit 1; }
for tool in strace Xvfb timeout; do
  command -v "$tool" >/dev/null 2>&1 || { echo "startup-check : il manque $tool" >&2; exit 1; }
done

# shellcheck source=own-display.sh
. "$root/scripts/own-display.sh"

own_display 141 190 "$screen"
export ORVALIS_STARTUP_PROBE=1
unset QT_QPA_PLATFORM
[ -n "$scale" ] && export QT_SCALE_FACTOR="$scale"
export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" HOME="$scratch/home"
export XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME" && chmod 700 "$XDG_RUNTIME_DIR"

failed=0
for i in $(seq "$runs"); do
  rm -rf "$XDG_CONFIG_HOME"
  status=0
  # The program's own connections only (no -f): a helper it starts, such as
  # a session bus launcher, has its own and must not hold the check up.
  # A start that has not ended after a minute counts as failed.
  timeout -k 5 60 strace -qq -e trace=connect -o "$scratch/trace" "$bin" 2>"$scratch/err" || status=$?
  # Connections to the X server's socket (abstract or on disk).
  connects=$(grep -c "X11-unix/X${DISPLAY#:}\"" "$scratch/trace" || true)
  if ! grep -q '^startup_ms=' "$scratch/err" || [ "$status" -ne 0 ] || [ "$connects" -ne 1 ]; then
    failed=$((failed + 1))
    echo "démarrage $i : statut $status, $connects connexion(s) à l'écran" >&2
    grep -v '^startup_ms=' "$scratch/err" | head -5 >&2 || true
  fi
done
echo "$runs démarrages, $failed en échec (écran $screen${scale:+, échelle $scale})"
[ "$failed" -eq 0 ]
