#!/usr/bin/env bash
# Start-up of the desktop against a bare Qt 6 program showing one label:
# median time and memory and their ratios. Builds the optimised programs
# unless a folder with built programs is given:
#   bash bench/startup.sh [BIN_DIR] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
bin_dir="${1:-}"
if [[ -z "$bin_dir" ]]; then
  bash scripts/build.sh release
  bin_dir=build/release/bin
fi
python3 bench/startup.py "$bin_dir" "${2:-21}"
