#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and runs
# them side by side: first every regression input once, then fuzzing from the committed seeds.
#
#   tools/fuzz.sh                   10 minutes per target; the corpus grows in build-fuzz/corpus/
#   tools/fuzz.sh --smoke           20 seconds per target from the seeds alone (what ./test runs)
#   tools/fuzz.sh --time S [name]   S seconds, only the named targets
#
# Prints executions per second and coverage per target. A crash or broken property leaves its input
# in build-fuzz/artifacts/<target>/; once the fault is fixed, copy it to tests/fuzz/regressions/<target>/
# so that every later run replays it.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=600
smoke=0
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --smoke) smoke=1 seconds=20 ;;
    --time) seconds="$2"; shift ;;
    -h | --help) sed -n '2,12p' "$0"; exit 0 ;;
    *) targets+=("$1") ;;
  esac
  shift
done
[ ${#targets[@]} -gt 0 ] || targets=(statistics preferences team_table)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null

declare -A dict=([statistics]=statistics.dict [preferences]=json.dict [team_table]=team_table.dict)
declare -A max_len=([statistics]=4096 [preferences]=4096 [team_table]=8192)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_target() {
  local t=$1 bin="build-fuzz/tests/fuzz/${t}_fuzz" log="$scratch/$t.log"
  local corpus="build-fuzz/corpus/$t" artifacts="build-fuzz/artifacts/$t/"
  [ "$smoke" -eq 1 ] && corpus="$scratch/corpus-$t"
  mkdir -p "$corpus" "$artifacts"
  local regressions=(tests/fuzz/regressions/"$t"/*)
  if [ -e "${regressions[0]}" ]; then
    if ! "$bin" "${regressions[@]}" >"$log" 2>&1; then
      echo "$t: a regression input fails again:" && grep -E "ERROR|property broken|Running:" "$log" | tail -5
      return 1
    fi
  fi
  local rc=0
  "$bin" -dict="tests/fuzz/${dict[$t]}" -max_len="${max_len[$t]}" -max_total_time="$seconds" \
    -print_final_stats=1 -artifact_prefix="$artifacts" "$corpus" "tests/fuzz/seeds/$t" >"$log" 2>&1 || rc=$?
  local edges runs rate cov ft corp
  edges=$(grep -oE '\(([0-9]+) inline 8-bit counters\)' "$log" | grep -oE '[0-9]+' | head -1 || true)
  runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' || echo 0)
  rate=$(grep -oE 'stat::average_exec_per_sec: *[0-9]+' "$log" | grep -oE '[0-9]+$' || echo 0)
  read -r cov ft corp < <(grep -E '^#[0-9]+' "$log" | tail -1 |
    sed -E 's/.*cov: ([0-9]+) ft: ([0-9]+) corp: ([0-9]+).*/\1 \2 \3/') || true
  local regressions_n=0
  [ -e "${regressions[0]}" ] && regressions_n=${#regressions[@]}
  printf '%-12s %9s runs %7s exec/s  coverage %5s of %5s edges (%s features)  corpus %s  regressions %s\n' \
    "$t" "$runs" "$rate" "${cov:-?}" "${edges:-?}" "${ft:-?}" "${corp:-?}" "$regressions_n"
  if [ "$rc" -ne 0 ]; then
    echo "$t: FAULT FOUND (exit $rc); input kept in $artifacts" && grep -E "ERROR|property broken|SUMMARY" "$log" | head -5
    return 1
  fi
}

pids=()
for t in "${targets[@]}"; do
  [ -x "build-fuzz/tests/fuzz/${t}_fuzz" ] || { echo "no fuzz target named $t" >&2; exit 2; }
  run_target "$t" >"$scratch/$t.summary" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || failed=1
  cat "$scratch/${targets[$i]}.summary"
done
exit $failed
