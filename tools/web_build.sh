#!/usr/bin/env bash
# Builds the browser page into build-web/page/ (the libraries first, once; see tools/web_deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/web_deps.sh
# shellcheck source=tools/web_env.sh
source tools/web_env.sh
cmake --preset web >/dev/null
cmake --build --preset web -j "${WEB_JOBS:-6}"
