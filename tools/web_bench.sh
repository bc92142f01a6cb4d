#!/usr/bin/env bash
# The headless penalty frame, native (release build) against WebAssembly in headless Chromium, one
# after the other in the same run. Prints both lines and the ratio of the minimum and of the median.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/web_build.sh >/dev/null
cmake --preset release >/dev/null
cmake --build --preset release --target sh_frame_timing >/dev/null
native=$(build-release/bench/timing/sh_frame_timing)
web=$(node tests/web/bench_page.mjs --page build-web/bench-page)
echo "native: $native"
echo "wasm:   $web"
awk -v n="$native" -v w="$web" 'BEGIN {
  split(n, a, " "); split(w, b, " ");
  printf "wasm / native: min %.2fx, median %.2fx\n", b[3] / a[3], b[5] / a[5] }'
