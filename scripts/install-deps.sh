#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing Orvalis needs;
# with --paquet, also those that make and check its Debian package
# (scripts/package.sh, scripts/check-package.sh).
# Runs as root, or through sudo for a user who has it; does nothing when
# everything is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-translations-l10n
  libicu-dev libical-dev libswe-dev python3-icalendar
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-dejavu-core fonts-liberation fonts-comic-neue
  desktop-file-utils appstream dpkg-dev file
  dbus-daemon dbus-session-bus-common
  poppler-utils
  scdoc groff-base bash-completion
)
if [ "${1:-}" = "--paquet" ]; then
  packages+=(debhelper lintian)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "Ces paquets manquent : ${missing[*]} — installez-les en root (apt-get install)." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
