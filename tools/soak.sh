#!/usr/bin/env bash
# Plays whole matches headless under the sanitizer build, several games side by side, at several
# keeper skills and seeds, and reports matches played, crashes, sanitizer reports and leaks.
#
#   tools/soak.sh [-m MATCHES] [-j JOBS] [-k "SKILLS"] [-s FIRST_SEED] [-p MATCHES_PER_GAME]
#
# Defaults: 12 matches, 4 games at a time, skills "0 0.3 0.6 0.9 1", seeds from 1, 2 matches per
# game. Each game is `safe_hands --headless --autoplay --autoplay-skill S --seed N --frames F` on an
# empty data folder. Exit code 1 when anything went wrong.
set -euo pipefail
cd "$(dirname "$0")/.."

matches=12 jobs=4 skills="0 0.3 0.6 0.9 1" seed=1 per_game=2
while getopts "m:j:k:s:p:h" opt; do
  case $opt in
    m) matches=$OPTARG ;;
    j) jobs=$OPTARG ;;
    k) skills=$OPTARG ;;
    s) seed=$OPTARG ;;
    p) per_game=$OPTARG ;;
    *) sed -n '2,10p' "$0"; exit 2 ;;
  esac
done
# A match of the autoplayer takes about 4000 frames, screens included.
frames=$((per_game * 4300))
games=$(((matches + per_game - 1) / per_game))
read -r -a skill_list <<<"$skills"

cmake --preset asan >/dev/null
cmake --build --preset asan --target safe_hands >/dev/null
out=$(mktemp -d /tmp/safehands-soak-XXXXXX)
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

play() {
  local n=$1 s=$2 k=$3 dir="$out/game-$1"
  mkdir -p "$dir/data"
  local rc=0
  build-asan/safe_hands --headless --autoplay --autoplay-skill "$k" --seed "$s" --frames "$frames" \
    --data-dir "$dir/data" --log "$dir/game.log" >"$dir/stdout" 2>"$dir/stderr" || rc=$?
  echo "$rc" >"$dir/rc"
  echo "$s $k" >"$dir/what"
}

start=$SECONDS
for ((g = 0; g < games; g++)); do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  play "$g" $((seed + g)) "${skill_list[$((g % ${#skill_list[@]}))]}" &
done
wait

played=0 crashes=0 asan=0 ubsan=0 leaks=0 errors=0
for ((g = 0; g < games; g++)); do
  dir="$out/game-$g"
  read -r s k <"$dir/what"
  rc=$(cat "$dir/rc")
  m=$(grep -c "^Game data saved!$" "$dir/game.log" || true)
  e=$(grep -c "^ERROR: " "$dir/game.log" || true)
  a=$(grep -c "ERROR: AddressSanitizer" "$dir/stderr" || true)
  u=$(grep -c "runtime error:" "$dir/stderr" || true)
  l=$(grep -c "ERROR: LeakSanitizer" "$dir/stderr" || true)
  played=$((played + m)) asan=$((asan + a)) ubsan=$((ubsan + u)) leaks=$((leaks + l)) errors=$((errors + e))
  status=ok
  if [ "$rc" -ne 0 ]; then
    crashes=$((crashes + 1))
    status="exit $rc"
  fi
  printf 'seed %-4s skill %-4s matches %-3s game errors %-3s %s\n' "$s" "$k" "$m" "$e" "$status"
  if [ "$rc" -ne 0 ] || [ "$a$u$l" != "000" ]; then
    grep -m3 -E "ERROR: |runtime error:|SUMMARY" "$dir/stderr" | sed 's/^/    /' || true
  fi
done
echo "soak: $played matches in $games games ($((SECONDS - start)) s), crashes $crashes, AddressSanitizer" \
  "reports $asan, UndefinedBehaviorSanitizer reports $ubsan, leak reports $leaks, game error lines $errors"
echo "logs: $out"
[ $((crashes + asan + ubsan + leaks)) -eq 0 ]
