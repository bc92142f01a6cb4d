#!/usr/bin/env bash
# Runs one test program for CTest. LeakSanitizer's check at exit can crash while it stops the GL
# driver's worker threads ("Tracer caught signal"), after every test has passed. Only that crash is
# run again, twice at most; any other failure, and a leak it does report, stands.
set -uo pipefail
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
for attempt in 1 2 3; do
  "$@" >"$out" 2>"$err"
  rc=$?
  cat "$out"
  cat "$err" >&2
  if [ "$rc" -eq 0 ] || [ "$attempt" -eq 3 ] ||
    ! grep -q "LeakSanitizer has encountered a fatal error" "$err" ||
    ! grep -q "^Tracer caught signal" "$err" ||
    grep -q "^\[  FAILED  \]" "$out"; then
    exit "$rc"
  fi
  echo "run_test.sh: the leak check itself crashed after the tests passed; running them again" >&2
done
