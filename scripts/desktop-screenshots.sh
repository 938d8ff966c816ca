#!/usr/bin/env bash
# Starts the desktop program under Xvfb and saves pictures of the main
# window (main.png, and its pages main-links.png, main-help.png,
# main-tools.png), the full-screen poster window (generator.png), the code
# previewer (previewer.png), the title carousel (carousel.png) and a
# refusal's message box over the poster window (message.png) into
# OUTDIR. Builds first when needed.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:?usage: scripts/desktop-screenshots.sh OUTDIR}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
if [[ ! -x build/dev/bin/quorvel ]]; then
  cmake --preset dev >/dev/null
  cmake --build --preset dev -j2 --target quorvel
fi
QUORVEL_SCREENSHOT_DIR="$out" timeout 60 \
  xvfb-run -a -s "-screen 0 1366x900x24" build/dev/bin/quorvel
ls -1 "$out"/*.png
