#!/usr/bin/env bash
# Lets the monkey (--monkey) loose on the game headless under the sanitizer build, several runs side
# by side with their own seeds, in landscape and portrait, and reports crashes, sanitizer reports and
# stuck states with the seed that repeats them.
#
#   tools/monkey.sh [-n RUNS] [-f FRAMES] [-j JOBS] [-s FIRST_SEED]
#
# Defaults: 8 runs of 20000 frames (5.5 minutes of play each at 60 frames a second), 4 at a time,
# seeds from 1. A run repeats with: build-asan/safe_hands --monkey FRAMES --seed SEED --window WxH
# Exit code 1 on a crash or sanitizer report, 3 when only stuck states were found.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=8 frames=20000 jobs=4 seed=1
while getopts "n:f:j:s:h" opt; do
  case $opt in
    n) runs=$OPTARG ;;
    f) frames=$OPTARG ;;
    j) jobs=$OPTARG ;;
    s) seed=$OPTARG ;;
    *) sed -n '2,10p' "$0"; exit 2 ;;
  esac
done

cmake --preset asan >/dev/null
cmake --build --preset asan --target safe_hands >/dev/null
out=$(mktemp -d /tmp/safehands-monkey-XXXXXX)
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run() {
  local s=$1 window=$2 dir="$out/seed-$1"
  mkdir -p "$dir/data"
  local rc=0
  build-asan/safe_hands --monkey "$frames" --seed "$s" --window "$window" --data-dir "$dir/data" \
    --log "$dir/game.log" >"$dir/stdout" 2>"$dir/stderr" || rc=$?
  echo "$rc" >"$dir/rc"
}

start=$SECONDS
for ((i = 0; i < runs; i++)); do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  window=1280x720
  [ $((i % 2)) -eq 1 ] && window=720x1280
  run $((seed + i)) "$window" &
  windows[$((seed + i))]=$window
done
wait

crashes=0 reports=0 stuck_runs=0
declare -A stuck_seen
for ((i = 0; i < runs; i++)); do
  s=$((seed + i)) dir="$out/seed-$((seed + i))"
  rc=$(cat "$dir/rc")
  r=$(grep -cE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$dir/stderr" || true)
  n=$(grep -c "Monkey stuck state" "$dir/game.log" || true)
  screens=$(grep -oE "screens seen: [^;]*" "$dir/game.log" | tail -1 || true)
  reports=$((reports + r))
  status=ok
  case $rc in
    0) ;;
    3) status="stuck" stuck_runs=$((stuck_runs + 1)) ;;
    *) status="CRASH (exit $rc)" crashes=$((crashes + 1)) ;;
  esac
  printf 'seed %-4s %-9s %-16s stuck states %-3s sanitizer reports %-2s %s\n' "$s" "${windows[$s]}" "$status" "$n" "$r" \
    "${screens:-screens seen: none}"
  if [ "$r" -gt 0 ] || [[ $status == CRASH* ]]; then
    grep -m3 -E "ERROR: |runtime error:|SUMMARY" "$dir/stderr" | sed 's/^/    /' || true
  fi
  # One line per kind of stuck state (the text before its first colon), with the first seed showing it.
  while IFS= read -r line; do
    kind=${line#*): }
    kind=${kind%%:*}
    frame=$(sed -E 's/.*, frame ([0-9]+)\).*/\1/' <<<"$line")
    [ -n "${stuck_seen[$kind]:-}" ] || stuck_seen[$kind]="seed $s --window ${windows[$s]}, frame $frame"
  done < <(grep "Monkey stuck state" "$dir/game.log" || true)
done
echo "monkey: $runs runs, $((runs * frames / 3600)) minutes of play ($((SECONDS - start)) s), crashes $crashes," \
  "sanitizer reports $reports, runs left stuck $stuck_runs, kinds of stuck state ${#stuck_seen[@]}"
for kind in "${!stuck_seen[@]}"; do echo "  $kind  [${stuck_seen[$kind]}]"; done | sort
echo "logs: $out"
[ $((crashes + reports)) -eq 0 ] || exit 1
[ ${#stuck_seen[@]} -eq 0 ] || exit 3
