#!/usr/bin/env bash
# tools/deps.sh as a user without root, with and without sudo, in a sandbox of fake commands in which
# every package is missing. Usage: deps_test.sh path/to/deps.sh
set -uo pipefail
deps=$1
sandbox=$(mktemp -d)
trap 'rm -rf "$sandbox"' EXIT
mkdir "$sandbox/bin"
for tool in bash grep env cat; do ln -s "$(command -v $tool)" "$sandbox/bin/$tool"; done
printf '#!/bin/bash\necho 1000\n' >"$sandbox/bin/id"
printf '#!/bin/bash\nexit 1\n' >"$sandbox/bin/dpkg-query"
chmod +x "$sandbox/bin/id" "$sandbox/bin/dpkg-query"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# No sudo: a clear message with the one line to run as root, and no attempt to install.
out=$(PATH="$sandbox/bin" bash "$deps" play 2>&1)
rc=$?
[ $rc -eq 1 ] || fail "without sudo: exit $rc, expected 1"
grep -q "not root and sudo is not installed" <<<"$out" || fail "without sudo: no reason given: $out"
grep -q "^  apt-get update && apt-get install -y --no-install-recommends cmake ninja-build" <<<"$out" ||
  fail "without sudo: no apt-get line to run as root: $out"
grep -q "command not found" <<<"$out" && fail "without sudo: $out"

# Playing needs no test tools; the tests add the compilers, the fuzzer runtime and Xvfb.
grep -q "libgtest-dev\|clang" <<<"$out" && fail "play installs test tools: $out"
out=$(PATH="$sandbox/bin" bash "$deps" test 2>&1)
for p in libgtest-dev clang libclang-rt-14-dev clang-format xvfb xauth libsdl2-dev; do
  grep -qw -- "$p" <<<"$out" || fail "test does not install $p"
done

# With sudo: apt-get goes through it.
printf '#!/bin/bash\necho "sudo $*" >>"%s/sudo.log"\n' "$sandbox" >"$sandbox/bin/sudo"
chmod +x "$sandbox/bin/sudo"
PATH="$sandbox/bin" bash "$deps" play >/dev/null 2>&1 || fail "with sudo: exit $?"
grep -q "^sudo env DEBIAN_FRONTEND=noninteractive apt-get install .* cmake" "$sandbox/sudo.log" ||
  fail "with sudo: apt-get install not run through sudo"

[ $failures -eq 0 ] && echo "deps.sh: all cases pass"
exit $((failures > 0))
