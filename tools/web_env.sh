# Sourced, not run: the environment Debian's Emscripten needs, with everything it writes kept under
# build-web/. Debian's own config freezes the compiler's cache, so a private copy of both is used.
web_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
web_build="$web_root/build-web"
web_deps="$web_build/deps"
web_prefix="$web_deps/prefix"
export NODE_PATH=/usr/share/nodejs
export EM_CONFIG="$web_deps/emscripten.config"
if [ ! -f "$EM_CONFIG" ]; then
  mkdir -p "$web_deps"
  if [ ! -d "$web_deps/em-cache" ]; then
    # The system's cache already holds libc and friends built; a copy saves rebuilding them.
    cp -a /usr/share/emscripten/cache "$web_deps/em-cache.tmp"
    rm -f "$web_deps/em-cache.tmp/cache.lock"
    mv "$web_deps/em-cache.tmp" "$web_deps/em-cache"
  fi
  sed -e 's/^FROZEN_CACHE *=.*/FROZEN_CACHE = False/' /usr/share/emscripten/.emscripten >"$EM_CONFIG.tmp"
  printf '\nCACHE = "%s"\n' "$web_deps/em-cache" >>"$EM_CONFIG.tmp"
  mv "$EM_CONFIG.tmp" "$EM_CONFIG"
fi
