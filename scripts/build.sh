#!/usr/bin/env bash
# Configures and builds Orvalis in $ORVALIS_BUILD_DIR (default: build):
#   scripts/build.sh [TARGET...]     only these targets (default: everything)
# ORVALIS_SANITIZE=ON builds with the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${ORVALIS_BUILD_DIR:-build}
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="${ORVALIS_BUILD_TYPE:-RelWithDebInfo}" \
  -DORVALIS_SANITIZE="${ORVALIS_SANITIZE:-OFF}" "${launcher[@]}" >/dev/null
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
cmake --build "$build_dir" -j"$(nproc)" "${targets[@]}"
