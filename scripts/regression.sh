#!/usr/bin/env bash
# The output regression check of orvalis-cli: every year 0..4000 of paques,
# saisons, fetes (each format, each family, an anniversaries fixture) and mois
# (each month, each display), and samples of lune, soleil and saint, hashed
# per year and per command and compared with tests/regression/cli_hashes.txt.
#
#   bash scripts/regression.sh            compare (prints the years that differ)
#   bash scripts/regression.sh --refresh  store the table anew, after an intended
#                                         change of output; the commit says why
set -euo pipefail
cd "$(dirname "$0")/.."
export TZ=Europe/Paris  # the legal time every output is read in
build_dir=${ORVALIS_BUILD_DIR:-build}
bash scripts/build.sh >/dev/null
cmake --build "$build_dir" --target orvalis-cli regression_check -j2 >/dev/null
args=(--cli "$build_dir/cli/orvalis-cli" --table tests/regression/cli_hashes.txt
      --ani tests/regression/ani_fixture.txt -j 2)
if [[ "${1:-}" == "--refresh" ]]; then
  args+=(--write)
fi
exec "$build_dir/tests/regression/regression_check" "${args[@]}"
