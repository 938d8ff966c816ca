#!/usr/bin/env bash
# Builds optimised and prints the benchmark figures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh release
build/release/bin/quorvel_bench "$@"
for extra in build/release/bin/quorvel_desktop_bench; do
  [[ -x "$extra" ]] && QT_QPA_PLATFORM=offscreen "$extra"
done
if [[ -f bench/browser/run.sh ]]; then
  QUORVEL_BIN_DIR="$PWD/build/release/bin" bash bench/browser/run.sh
  QUORVEL_BIN_DIR="$PWD/build/release/bin" bash bench/browser/live.sh
fi
