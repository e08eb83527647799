#!/usr/bin/env bash
# The desktop program's command line, run as a user runs it:
#   desktop_options_test.sh path/to/orvalis VERSION
# --help, --version, a bad option and --pdf answer without any display; an
# unknown option is one French line and status 2; the window without a
# display is one French line and status 1; Qt's own options (-platform) are
# still taken.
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

# The options of the PDF command, without it.
for args in "--saints" "--mois 2026 5" "--annee 2026" "--familles JF"; do
  # shellcheck disable=SC2086
  out=$(QT_QPA_PLATFORM=offscreen "$bin" $args 2>"$home/err")
  status=$?
  [ "$status" -eq 2 ] && [ "$(cat "$home/err")" = "orvalis: ${args%% *} ne sert qu'avec --pdf FICHIER." ] ||
    fail "'$args' without --pdf: status $status ($(cat "$home/err"))"
done

# Qt's own option is no unknown option: the window opens, is painted, and the
# start-up probe closes it.
QT_QPA_PLATFORM=offscreen ORVALIS_STARTUP_PROBE=1 "$bin" -style fusion >/dev/null 2>"$home/err"
status=$?
[ "$status" -eq 0 ] || fail "-style fusion: status $status ($(cat "$home/err"))"
grep -q "option inconnue" "$home/err" && fail "-style refused: $(cat "$home/err")"

# No display at all: a bad option is still status 2, the window and the
# reminders say in one French line that no display can be opened (status 1),
# and --pdf prints whatever platform was asked for.
for args in "" "--rappels" "-style fusion"; do
  # shellcheck disable=SC2086
  run $args
  [ "$status" -eq 1 ] || fail "no display, '$args': status $status ($err)"
  [ -z "$out" ] || fail "no display, '$args' printed: $out"
  [ "$err" = "orvalis: aucun écran ne peut être ouvert : ni DISPLAY ni WAYLAND_DISPLAY n'est défini (--pdf imprime sans écran)" ] ||
    fail "no display, '$args': $err"
done
run --inconnue
[ "$status" -eq 2 ] || fail "no display, --inconnue: status $status ($err)"
[ "$err" = "orvalis: option inconnue : --inconnue (la liste : orvalis --help)" ] || fail "no display, --inconnue: $err"
run --rappels --rappels
[ "$status" -eq 2 ] && [ "$err" = "orvalis: option répétée : --rappels" ] || fail "no display, --rappels twice: $status $err"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin" 2>"$home/err")
status=$?
[ "$status" -eq 1 ] && grep -q "aucun écran" "$home/err" || fail "no display, no platform: status $status ($(cat "$home/err"))"
run --pdf "$home/q.pdf" --annee 2027
[ "$status" -eq 0 ] && [ -z "$err" ] || fail "no display, --pdf: status $status ($err)"
[ "$(head -c 5 "$home/q.pdf")" = "%PDF-" ] || fail "no display, --pdf wrote no PDF"
run --pdf "$home/r.pdf" --annee 9999
[ "$status" -eq 2 ] && [ "$err" = "orvalis: année hors de 0 à 4000 : « 9999 »" ] || fail "--annee 9999: $status $err"
run --pdf "$home/r.pdf" --mois 2026 -1
[ "$status" -eq 2 ] && [ "$err" = "orvalis: mois hors de 1 à 12 : « -1 »" ] || fail "--mois 2026 -1: $status $err"
run --pdf $'/no\nent/x.pdf' --annee 2027
[ "$status" -eq 1 ] && [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "a line break in the file name: $status $err"
# A platform that needs no display, chosen on the command line.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ORVALIS_STARTUP_PROBE=1 "$bin" -platform offscreen \
  >/dev/null 2>"$home/err"
status=$?
[ "$status" -eq 0 ] || fail "-platform offscreen without a display: status $status ($(cat "$home/err"))"

# A full disk (a small tmpfs, where this may mount): the PDF already there and
# the file a link names stay as they were, and the line says why.
disk=$home/disque
mkdir -p "$disk"
if mount -t tmpfs -o size=64k tmpfs "$disk" 2>/dev/null; then
  run --pdf "$disk/decembre.pdf" --mois 2026 12
  [ "$status" -eq 0 ] || fail "tmpfs: the first PDF: status $status ($err)"
  printf 'le fichier de quelqu’un\n' >"$disk/lettre.txt"
  ln -s lettre.txt "$disk/cal.pdf"
  head -c 1000000 /dev/zero >"$disk/plein" 2>/dev/null
  before=$(md5sum <"$disk/decembre.pdf")
  run --pdf "$disk/decembre.pdf" --annee 2027
  [ "$status" -eq 1 ] && [ "$err" = "orvalis: impossible d'écrire le fichier « $disk/decembre.pdf » : le disque est plein ; un fichier de ce nom reste tel qu'il était." ] ||
    fail "full tmpfs: status $status ($err)"
  [ "$(md5sum <"$disk/decembre.pdf")" = "$before" ] || fail "full tmpfs: the former PDF changed"
  run --pdf "$disk/cal.pdf" --annee 2027
  [ "$status" -eq 1 ] || fail "full tmpfs, a link: status $status ($err)"
  [ "$(cat "$disk/lettre.txt")" = "le fichier de quelqu’un" ] && [ -L "$disk/cal.pdf" ] || fail "full tmpfs: the linked file changed"
  [ "$(ls -A "$disk" | wc -l)" -eq 4 ] || fail "full tmpfs: left beside: $(ls -A "$disk")"
  umount "$disk"
fi
run --pdf /dev/full --annee 2027
[ "$status" -eq 1 ] && [ "$err" = "orvalis: impossible d'écrire le fichier « /dev/full » : le disque est plein." ] || fail "/dev/full: $status $err"

if ((failures > 0)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the desktop program's options answer as expected"
