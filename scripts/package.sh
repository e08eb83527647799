#!/usr/bin/env bash
# Builds the Debian package of Orvalis into DIR (made if needed):
#
#   scripts/package.sh DIR
#
# debhelper (debian/) builds it from a copy of this source tree (the files git
# tracks or would add, as they are now), with Debian's build flags; only the
# two programs and their manual pages are compiled, through ccache when it is
# installed. The copy, its build folder and the log stay in DIR/.construction.
# Prints the path of the .deb on its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ne 1 ]; then
  echo "usage : scripts/package.sh DOSSIER" >&2
  exit 2
fi
mkdir -p "$1"
out=$(cd "$1" && pwd)
bash scripts/install-deps.sh --paquet

# One version: the package's (debian/changelog) is the project's.
version=$(sed -n 's/^project(Orvalis VERSION \([^ )]*\).*/\1/p' CMakeLists.txt)
changelog_version=$(dpkg-parsechangelog -S Version)
if [ "$version" != "$changelog_version" ]; then
  echo "package : debian/changelog est à la version $changelog_version, CMakeLists.txt à $version" >&2
  exit 1
fi

work=$out/.construction
src=$work/orvalis-$version
# The copy is made anew each time, but the build folder of the last package
# (obj-*) is kept: the copy keeps the files' times, so a second package only
# recompiles what changed.
mkdir -p "$src"
find "$work" -mindepth 1 -maxdepth 1 ! -name "orvalis-$version" -exec rm -rf {} +
find "$src" -mindepth 1 -maxdepth 1 ! -name 'obj-*' -exec rm -rf {} +
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$src"
else
  tar --exclude='./build*' --exclude=./.git -cf - . | tar -xf - -C "$src"
fi

launcher=
if command -v ccache >/dev/null 2>&1; then
  launcher=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache
  # debhelper gives the build a home of its own: ccache keeps the user's cache
  # and settings all the same.
  CCACHE_DIR=$(ccache --get-config cache_dir)
  export CCACHE_DIR
  conf=${XDG_CONFIG_HOME:-$HOME/.config}/ccache/ccache.conf
  [ -f "$conf" ] && export CCACHE_CONFIGPATH=$conf
fi
log=$work/build.log
if ! (cd "$src" &&
      DEB_BUILD_OPTIONS="noautodbgsym nocheck parallel=$(nproc)" ORVALIS_CMAKE_ARGS="$launcher" \
        dpkg-buildpackage --build=binary --no-sign --no-pre-clean >"$log" 2>&1); then
  tail -40 "$log" >&2
  echo "package : la construction a échoué (journal : $log)" >&2
  exit 1
fi
deb=$(ls "$work"/orvalis_"$version"_*.deb)
mv -f "$deb" "$out/"
echo "$out/$(basename "$deb")"
