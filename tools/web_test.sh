#!/usr/bin/env bash
# Builds the browser page and plays a whole match of it in headless Chromium (tests/web/); the
# screenshots and console logs land in build-web/browser-test/. Skipped where Chromium is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v chromium >/dev/null 2>&1; then
  echo "Browser test skipped: chromium is not installed (tools/deps.sh test installs it)"
  exit 0
fi
tools/web_build.sh >/dev/null
node tests/web/browser_test.mjs --page build-web/page --out build-web/browser-test
