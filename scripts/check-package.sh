#!/usr/bin/env bash
# Builds the Debian package of Orvalis, installs it on this machine and checks
# the installed programs and desktop files:
#
#   scripts/check-package.sh [--garder]
#
# Needs root (or sudo). The package is removed afterwards unless --garder is
# given or it was already installed before the check. The package is made
# from the usual build ($ORVALIS_BUILD_DIR, default: build), stripped, with
# everything under /usr.
set -euo pipefail
cd "$(dirname "$0")/.."

keep=0
[ "${1:-}" = "--garder" ] && keep=1

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "check-package: il faut être root (ou avoir sudo) pour installer le paquet." >&2
  exit 1
fi

build_dir=${ORVALIS_BUILD_DIR:-build}
bash scripts/build.sh
rm -f "$build_dir"/orvalis_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
deb=$(realpath "$(ls "$build_dir"/orvalis_*.deb)")
echo "paquet : $deb"
dpkg-deb --field "$deb" Package Version Depends Recommends

fail() { echo "check-package: $*" >&2; exit 1; }

# Its dependencies were found by dpkg-shlibdeps, not written by hand.
dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6' || fail "Depends ne nomme pas Qt"
dpkg-deb --field "$deb" Depends | grep -q 'libicu' || fail "Depends ne nomme pas ICU"
dpkg-deb --field "$deb" Depends | grep -q 'libical' || fail "Depends ne nomme pas libical"

was_installed=0
dpkg-query -W -f='${Status}' orvalis 2>/dev/null | grep -q "install ok installed" && was_installed=1
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get install -y -q --no-install-recommends "$deb" >/dev/null
cleanup() {
  if [ "$keep" -eq 0 ] && [ "$was_installed" -eq 0 ]; then
    "${sudo[@]}" apt-get remove -y -q orvalis >/dev/null || true
  fi
}
trap cleanup EXIT

expected=$'Calendrier Grégorien\nPâques: Dimanche 31 mars 2024'
got=$(/usr/bin/orvalis-cli paques 2024) || fail "orvalis-cli paques 2024 a échoué"
[ "$got" = "$expected" ] || fail "orvalis-cli paques 2024 a répondu : $got"

for f in /usr/bin/orvalis \
         /usr/share/applications/org.example.orvalis.Orvalis.desktop \
         /usr/share/icons/hicolor/scalable/apps/org.example.orvalis.Orvalis.svg \
         /usr/share/metainfo/org.example.orvalis.Orvalis.metainfo.xml \
         /usr/share/orvalis/help/index.html; do
  [ -e "$f" ] || fail "fichier absent après installation : $f"
done
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate /usr/share/applications/org.example.orvalis.Orvalis.desktop
fi
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --no-net /usr/share/metainfo/org.example.orvalis.Orvalis.metainfo.xml >/dev/null
fi
# Every library the desktop program needs is there.
if ldd /usr/bin/orvalis | grep -q "not found"; then fail "bibliothèque manquante pour /usr/bin/orvalis"; fi

echo "check-package: le paquet s'installe et orvalis-cli répond."
