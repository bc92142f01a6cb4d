#!/usr/bin/env bash
# Builds the libraries of the browser build (SDL2, FreeType, SDL2_ttf, SDL2_mixer, Bullet) for
# WebAssembly from Debian's source packages of the versions installed here, into build-web/deps/prefix.
# Each library is built once: a second run finds its stamp and does nothing.
# apt runs with a private sources list, lists and cache under build-web/deps/apt; the system's apt
# configuration is only read for the keyring.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/web_env.sh
source tools/web_env.sh
jobs="${WEB_JOBS:-6}"
apt_dir="$web_deps/apt"
src_dir="$web_deps/src"
mkdir -p "$web_prefix" "$src_dir"

apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o Debug::NoLocking=1
  -o APT::Sandbox::User="$(id -un)")

apt_ready() {
  [ -f "$apt_dir/updated" ] && return 0
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  cat >"$apt_dir/sources.list" <<'EOF'
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main
EOF
  apt-get "${apt_opts[@]}" -qq update
  touch "$apt_dir/updated"
}

# Unpacks the source package that built the installed binary package $1; prints the folder.
fetch_source() {
  local binary="$1" name version dir
  name="$(dpkg-query -W -f='${source:Package}' "$binary")"
  version="$(dpkg-query -W -f='${source:Version}' "$binary")"
  dir="$src_dir/$name-$version"
  if [ ! -d "$dir" ]; then
    apt_ready
    local dl="$src_dir/dl-$name"
    rm -rf "$dl" && mkdir -p "$dl"
    (cd "$dl" && apt-get "${apt_opts[@]}" -qq source --download-only "$name=$version" >&2)
    dpkg-source --no-check -x "$dl"/*.dsc "$dir.tmp" >/dev/null
    mv "$dir.tmp" "$dir"
    rm -rf "$dl"
  fi
  echo "$dir"
}

# build NAME BINARY_PACKAGE [CMAKE ARGS...]
build() {
  local name="$1" binary="$2"
  shift 2
  local stamp="$web_deps/$name.done"
  [ -f "$stamp" ] && return 0
  local src
  src="$(fetch_source "$binary")"
  echo "Building $name for WebAssembly from $(basename "$src")" >&2
  local bdir="$web_deps/build/$name"
  rm -rf "$bdir" && mkdir -p "$bdir"
  emcmake cmake -S "$src" -B "$bdir" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$web_prefix" -DCMAKE_PREFIX_PATH="$web_prefix" \
    -DCMAKE_FIND_ROOT_PATH="$web_prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$bdir.log" 2>&1 ||
    {
      tail -30 "$bdir.log" >&2
      exit 1
    }
  { cmake --build "$bdir" -j "$jobs" && cmake --install "$bdir"; } >>"$bdir.log" 2>&1 || {
    tail -30 "$bdir.log" >&2
    exit 1
  }
  touch "$stamp"
}

build sdl2 libsdl2-dev -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build freetype libfreetype-dev -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2_ttf libsdl2-ttf-dev -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# The game mixes PCM it synthesizes itself: no codec is needed.
build sdl2_mixer libsdl2-mixer-dev -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=OFF \
  -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON
build bullet libbullet-dev -DBUILD_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
  -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
  -DINSTALL_LIBS=ON -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF
