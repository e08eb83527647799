#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, address and undefined-behaviour
# sanitizers) in build-fuzz/ and runs each in turn for SECONDS (default 60).
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# The seeds in fuzz/corpus/<target>/ are read, never written: new inputs go to
# build-fuzz/corpus/<target>/, and a crash, leak, hang (over 1 s for one input)
# or undefined behaviour to build-fuzz/findings/<target>/. The run stops at the
# first target with a finding; its log is build-fuzz/findings/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ $# -gt 0 ] && shift
build_dir=build-fuzz
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
CXX=${FUZZ_CXX:-clang++} cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DORVALIS_FUZZ=ON -DORVALIS_BUILD_GUI=OFF -DORVALIS_BUILD_TESTS=OFF -DORVALIS_BUILD_BENCHMARKS=OFF \
  "${launcher[@]}" >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi
cmake --build "$build_dir" -j2 --target "${targets[@]/#/fuzz_}"

for t in "${targets[@]}"; do
  mkdir -p "$build_dir/corpus/$t" "$build_dir/findings/$t"
  echo "== $t: ${seconds} s"
  log="$build_dir/findings/$t.log"
  set +e
  "$build_dir/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="$build_dir/findings/$t/" \
    "$build_dir/corpus/$t" "fuzz/corpus/$t" >"$log" 2>&1
  status=$?
  set -e
  grep -E '^(#[0-9]+ +(INITED|DONE)|stat::(number_of_executed_units|peak_rss)|SUMMARY|Test unit written)' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz_$t found a fault: see $build_dir/findings/$t/ and $log" >&2
    exit 1
  fi
done
