#!/usr/bin/env bash
# tests/support/run_test.sh with a fake test program that fails in a given way on its first runs.
# Usage: run_test_test.sh path/to/run_test.sh
set -uo pipefail
runner=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# fake <how> <failing runs>: prints what a gtest program prints, then fails that many times.
cat >"$dir/fake" <<'FAKE'
#!/usr/bin/env bash
how=$1 failing=$2 count="$(dirname "$0")/runs"
n=$(($(cat "$count" 2>/dev/null || echo 0) + 1))
echo "$n" >"$count"
case $how in
  failed) echo "[  FAILED  ] Some.Test" ;;
  *) echo "[  PASSED  ] 1 test." ;;
esac
[ "$n" -gt "$failing" ] && exit 0
case $how in
  tracer | failed)
    echo "Tracer caught signal 11: addr=0xe28 pc=0x7fa3b5ae80f0 sp=0x7fa393bffd10" >&2
    echo "==1==LeakSanitizer has encountered a fatal error." >&2 ;;
  leak) echo "==1==ERROR: LeakSanitizer: detected memory leaks" >&2 ;;
esac
exit 134
FAKE
chmod +x "$dir/fake"

# how, failing runs, expected exit, expected runs
while read -r how failing rc runs; do
  rm -f "$dir/runs"
  bash "$runner" "$dir/fake" "$how" "$failing" >/dev/null 2>&1
  got=$?
  [ "$got" -eq "$rc" ] || fail "$how x$failing: exit $got, expected $rc"
  [ "$(cat "$dir/runs")" -eq "$runs" ] || fail "$how x$failing: ran $(cat "$dir/runs") times, expected $runs"
done <<'CASES'
tracer 0 0 1
tracer 1 0 2
tracer 2 0 3
tracer 3 134 3
failed 1 134 1
leak 1 134 1
CASES

# What the program printed reaches CTest, stdout and stderr apart.
out=$(bash "$runner" "$dir/fake" leak 0 2>/dev/null)
grep -q "PASSED" <<<"$out" || fail "the program's output is lost: $out"
[ $failures -eq 0 ] && echo "run_test.sh: all cases pass"
exit $((failures > 0))
