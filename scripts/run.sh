#!/usr/bin/env bash
# Installs what is missing, builds Orvalis and starts it. Only what the
# program needs is built: the desktop program, orvalis-cli and the data
# beside them (scripts/test.sh builds the tests and benchmarks).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh orvalis orvalis-cli orvalis_data
exec "${ORVALIS_BUILD_DIR:-build}/gui/orvalis"
