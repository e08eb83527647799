#!/usr/bin/env bash
# Installs what is missing, builds Orvalis and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec "${ORVALIS_BUILD_DIR:-build}/gui/orvalis"
