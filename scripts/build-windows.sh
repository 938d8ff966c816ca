#!/usr/bin/env bash
# Cross-builds the toolkit-free programs for 64-bit Windows (preset
# "windows": MinGW-w64, static runtimes) into BUILD_DIR (default
# build/windows): quorvel-cli.exe and the tests in BUILD_DIR/bin beside
# their files/.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build/windows}"
bash scripts/install-deps.sh
cmake --preset windows -B "$build_dir" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
