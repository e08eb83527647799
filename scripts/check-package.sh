#!/usr/bin/env bash
# Builds the Debian package of Orvalis (scripts/package.sh), checks it with
# lintian, installs it on this machine and checks the installed programs and
# desktop files:
#
#   scripts/check-package.sh [--garder]
#
# Fails on any lintian error or warning that debian/orvalis.lintian-overrides
# does not override with a comment saying why. Needs root (or sudo). The
# package is removed afterwards unless --garder is given or it was already
# installed before the check. The package is made in
# $ORVALIS_BUILD_DIR/paquet (default: build/paquet).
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

fail() { echo "check-package: $*" >&2; exit 1; }

build_dir=${ORVALIS_BUILD_DIR:-build}
start=$(date +%s)
deb=$(bash scripts/package.sh "$build_dir/paquet" | tail -1)
echo "paquet : $deb ($(($(date +%s) - start)) s)"
dpkg-deb --field "$deb" Package Version Depends Recommends

version=$(sed -n 's/^project(Orvalis VERSION \([^ )]*\).*/\1/p' CMakeLists.txt)
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "le paquet n'est pas à la version du projet ($version)"

# Its dependencies were found by dpkg-shlibdeps, not written by hand.
dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6' || fail "Depends ne nomme pas Qt"
dpkg-deb --field "$deb" Depends | grep -q 'libicu' || fail "Depends ne nomme pas ICU"
dpkg-deb --field "$deb" Depends | grep -q 'libical' || fail "Depends ne nomme pas libical"

# What the package carries (read from the archive: a minimal system may be
# set to leave manual pages and documents out when it installs).
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for f in ./usr/bin/orvalis ./usr/bin/orvalis-cli \
         ./usr/share/man/man1/orvalis.1.gz ./usr/share/man/man1/orvalis-cli.1.gz \
         ./usr/share/bash-completion/completions/orvalis-cli \
         ./usr/share/doc/orvalis/copyright ./usr/share/doc/orvalis/changelog.gz \
         ./usr/share/applications/org.example.orvalis.Orvalis.desktop \
         ./usr/share/icons/hicolor/scalable/apps/org.example.orvalis.Orvalis.svg \
         ./usr/share/metainfo/org.example.orvalis.Orvalis.metainfo.xml \
         ./usr/share/orvalis/help/index.html ./usr/share/orvalis/Villes.txt; do
  grep -qxF "$f" <<<"$contents" || fail "le paquet ne contient pas $f"
done

# lintian: every override must say why (a comment line just above it).
overrides=debian/orvalis.lintian-overrides
if [ -f "$overrides" ]; then
  awk 'NF && $1 !~ /^#/ && prev !~ /^#/ { print FILENAME ":" NR ": override sans commentaire : " $0; bad = 1 }
       { prev = $1 } END { exit bad }' "$overrides" || fail "chaque exception de lintian doit dire pourquoi"
fi
start=$(date +%s)
# lintian warns when run as root; the package is only read.
if ! lintian --fail-on error,warning --display-info --info "$deb" 2> >(grep -v "running with root privileges" >&2); then
  fail "lintian refuse le paquet (erreur, ou avertissement sans exception motivée)"
fi
echo "lintian : rien à redire ($(($(date +%s) - start)) s)"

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
[ "$(/usr/bin/orvalis-cli --version)" = "orvalis-cli $version" ] || fail "orvalis-cli --version"
[ "$(env -u DISPLAY /usr/bin/orvalis --version)" = "orvalis $version" ] || fail "orvalis --version"

for f in /usr/bin/orvalis \
         /usr/share/applications/org.example.orvalis.Orvalis.desktop \
         /usr/share/icons/hicolor/scalable/apps/org.example.orvalis.Orvalis.svg \
         /usr/share/metainfo/org.example.orvalis.Orvalis.metainfo.xml \
         /usr/share/bash-completion/completions/orvalis-cli \
         /usr/share/orvalis/help/index.html; do
  [ -e "$f" ] || fail "fichier absent après installation : $f"
done
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate /usr/share/applications/org.example.orvalis.Orvalis.desktop
fi
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --no-net /usr/share/metainfo/org.example.orvalis.Orvalis.metainfo.xml >/dev/null
fi
# bash-completion finds the completion by itself, the first time orvalis-cli
# is completed.
if [ -f /usr/share/bash-completion/bash_completion ]; then
  bash -c 'source /usr/share/bash-completion/bash_completion; _completion_loader orvalis-cli;
           complete -p orvalis-cli' >/dev/null || fail "bash-completion ne trouve pas la complétion d'orvalis-cli"
fi
# man finds the pages, where this system installs them.
if command -v man >/dev/null 2>&1 && [ -e /usr/share/man/man1/orvalis-cli.1.gz ]; then
  for page in orvalis orvalis-cli; do
    [ "$(man -w "$page")" = "/usr/share/man/man1/$page.1.gz" ] || fail "man ne trouve pas $page(1)"
    [ "$(LANG=C.UTF-8 man -w "$page")" = "/usr/share/man/man1/$page.1.gz" ] || fail "man ne trouve pas $page(1) en anglais"
  done
fi
# Every library the desktop program needs is there.
if ldd /usr/bin/orvalis | grep -q "not found"; then fail "bibliothèque manquante pour /usr/bin/orvalis"; fi

echo "check-package: le paquet est propre pour lintian, s'installe et ses programmes répondent."
