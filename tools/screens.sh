#!/usr/bin/env bash
# Renders every screen of the game headless, in landscape 1280x720 and portrait 720x1280, into
# docs/screens/ (or DIR) as small PNGs. Screens reached by taps are scripted with --script; the
# match's moments are found in the trace of a first run with the same seed, which the second
# run (the same game, plus screenshots) repeats frame for frame.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/screens}"
seed=7
mkdir -p "$out"
cmake --preset release >/dev/null
cmake --build --preset release --target safe_hands >/dev/null
game="$PWD/build-release/safe_hands"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

run() {  # run NAME SIZE ARGS...: a fresh data folder each time, so every run starts as a first start
  local name="$1" size="$2"
  shift 2
  rm -rf "$work/data-$name"
  mkdir -p "$work/data-$name"
  "$game" --headless --seed "$seed" --window "$size" --data-dir "$work/data-$name" \
    --log "$work/$name.log" "$@" >/dev/null 2>&1 || {
    echo "run $name failed; its log:" >&2
    tail -20 "$work/$name.log" >&2
    exit 1
  }
}

# The first frame of the trace whose events hold WORD, from shot FROM on (the first shots teach).
first_event() {
  awk -F, -v w="$2" -v from="${3:-0}" 'NR > 1 && $3 >= from && index(";" $4 ";", ";" w ";") { print $1; exit }' "$1"
}

for orientation in landscape portrait; do
  size=1280x720
  [ "$orientation" = portrait ] && size=720x1280
  o="$out/$orientation"

  # The first start's dialogs and the menus, tapped by name; no built-in player.
  cat >"$work/menus.txt" <<SCRIPT
"Start" 30 screenshot $o-terms.png
"Start" 40 tap AcceptButton
"Start" 90 screenshot $o-consent.png
"Start" 100 tap CloseButton
"Start" 160 tap ContinueButton
"Main Menu" 40 screenshot $o-flyin.png
"Main Menu" 700 screenshot $o-main-menu.png
"Main Menu" 705 tap ShopButton
"Main Menu" 760 screenshot $o-shop.png
"Main Menu" 761 quit
SCRIPT
  run "menus-$orientation" "$size" --frames 20000 --script "$work/menus.txt"

  # The match, played by the built-in keeper: first where things happen, then the pictures.
  run "trace-$orientation" "$size" --autoplay --frames 4000 --trace "$work/trace.csv"
  kick=$(first_event "$work/trace.csv" kick 2)
  goal=$(first_event "$work/trace.csv" goal)
  save=$(first_event "$work/trace.csv" save 2)
  [ -n "$kick" ] && [ -n "$goal" ] && [ -n "$save" ] || {
    echo "no kick, goal or save in the first 4000 frames" >&2
    exit 1
  }
  cat >"$work/match.txt" <<SCRIPT
"Team Selection" 20 screenshot $o-team-selection.png
"Match Intro" 20 screenshot $o-match-intro.png
"Action" 3 screenshot $o-how-to-play.png
"Action" 150 screenshot $o-tutorial.png
$((kick - 20)) screenshot $o-penalty.png
$((kick + 18)) screenshot $o-dive.png
$((goal + 6)) screenshot $o-goal.png
$((save + 4)) screenshot $o-save-feedback.png
"Match Result" 24 screenshot $o-result.png
"Match Result" 25 tap WatchAgainButton
"Match Result" 235 screenshot $o-watch-again.png
"Match Result" 236 quit
SCRIPT
  run "match-$orientation" "$size" --autoplay --frames 20000 --script "$work/match.txt"
done

# Small files: fewer colours where pngquant is at hand, then lossless squeezing.
shopt -s nullglob
pngs=("$out"/*.png)
if command -v pngquant >/dev/null; then pngquant --force --skip-if-larger --ext .png --quality 70-95 "${pngs[@]}" || true; fi
if command -v optipng >/dev/null; then optipng -quiet -o2 "${pngs[@]}"; fi
ls -l "$out"
