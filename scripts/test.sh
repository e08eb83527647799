#!/usr/bin/env bash
# Installs what is missing, builds Orvalis and runs every test (the window
# tests draw offscreen, so no display is needed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/.ci/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "${ORVALIS_BUILD_DIR:-build}" --output-on-failure -j"$(nproc)" --timeout 600
