#!/usr/bin/env bash
# Configures and builds Orvalis in $ORVALIS_BUILD_DIR (default: build).
# ORVALIS_SANITIZE=ON builds with the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${ORVALIS_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="${ORVALIS_BUILD_TYPE:-RelWithDebInfo}" \
  -DORVALIS_SANITIZE="${ORVALIS_SANITIZE:-OFF}" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
