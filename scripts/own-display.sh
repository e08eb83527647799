# Sourced by the start-up scripts: a scratch folder and an Xvfb server of
# their own, both gone when the script ends.
#
#   own_display FIRST LAST WxH   starts Xvfb on the first free display number
#                                from FIRST to LAST and exports DISPLAY;
#                                $scratch is the scratch folder.
scratch=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

own_display() {
  local first=$1 last=$2 size=$3 n display=""
  for n in $(seq "$first" "$last"); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=$n; break; fi
  done
  [ -n "$display" ] || { echo "$(basename "$0") : aucun numéro d'écran libre" >&2; exit 1; }
  Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
  export DISPLAY=":$display"
}
