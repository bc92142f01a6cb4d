#!/usr/bin/env bash
# The headless penalty frame, native (release build) against WebAssembly in headless Chromium, one
# after the other, RUNS times (3 unless given) alternating, so that both see the same load. Prints
# both lines of each run, the ratio of the minimum and of the median, and the machine's load.
#   tools/web_bench.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-3}"
tools/web_build.sh >/dev/null
cmake --preset release >/dev/null
cmake --build --preset release --target sh_frame_timing >/dev/null
for ((run = 1; run <= runs; ++run)); do
  load=$(cut -d' ' -f1 /proc/loadavg)
  native=$(build-release/bench/timing/sh_frame_timing)
  web=$(node tests/web/bench_page.mjs --page build-web/bench-page)
  echo "run $run (load $load on $(nproc) cores)"
  echo "  native: $native"
  echo "  wasm:   $web"
  awk -v n="$native" -v w="$web" 'BEGIN {
    split(n, a, " "); split(w, b, " ");
    printf "  wasm / native: min %.2fx, median %.2fx\n", b[3] / a[3], b[5] / a[5] }'
done
