#!/usr/bin/env bash
# Installs the Debian packages that are missing, and only those.
#   tools/deps.sh play   what building and playing the game needs (./play)
#   tools/deps.sh web    what the browser build needs (./play --web): Emscripten, and the tools that
#                        fetch and unpack Debian's source packages of the libraries
#   tools/deps.sh test   play, web, and what the tests (the browser test's Chromium too), the fuzz
#                        targets and the maintainer's tools need (./test)
set -euo pipefail
play=(cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev fonts-dejavu-core
  libepoxy-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libbullet-dev libglm-dev libstb-dev
  nlohmann-json3-dev libcli11-dev)
# Emscripten's JS optimizer needs acorn, which Debian packages apart.
web=(emscripten node-acorn nodejs dpkg-dev xz-utils python3)
# clang only recommends its fuzzer and sanitizer runtime, so it is named here.
test=(libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth sox optipng pngquant chromium)
case "${1:-play}" in
  play) wanted=("${play[@]}") ;;
  web) wanted=("${play[@]}" "${web[@]}") ;;
  test) wanted=("${play[@]}" "${web[@]}" "${test[@]}") ;;
  *)
    echo "usage: $0 [play|web|test]" >&2
    exit 2
    ;;
esac
missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Missing Debian packages: ${missing[*]}" >&2
    echo "This user is not root and sudo is not installed, so they cannot be installed from here." >&2
    echo "Run this as root, then start again:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}" >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
