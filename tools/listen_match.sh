#!/usr/bin/env bash
# Plays the first match of seed 7 headless through SDL's disk audio driver, in real time (about
# 72 s), and leaves match.wav, its levels (stat.txt) and a spectrogram (match.png) in DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-/tmp/safe-hands-listen}")"
tools/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target safe_hands
mkdir -p "$out"
rm -rf "$out/data" "$out/match.raw"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/match.raw" ./build-release/safe_hands --headless --audio mixer \
  --autoplay --seed 7 --frames 4300 --data-dir "$out/data" --log "$out/game.log" --trace "$out/trace.csv" \
  >/dev/null 2>&1
# The mixer opens the device as 44.1 kHz, 16-bit, stereo.
sox -t raw -r 44100 -e signed -b 16 -c 2 "$out/match.raw" "$out/match.wav"
rm "$out/match.raw"
sox "$out/match.wav" -n stat 2>"$out/stat.txt"
sox "$out/match.wav" -n remix - spectrogram -x 2400 -y 400 -z 90 -t "Safe Hands, seed 7" -o "$out/match.png"
cat "$out/stat.txt"
echo "Written to $out"
