#!/usr/bin/env bash
# Installs, builds and runs every test: the unit and window tests (with the
# settings kill loop), the desktop tests, the browser tests, the Windows
# build's tests and command-line checks under Wine (skip with
# QUORVEL_SKIP_WINDOWS=1), a short run of each fuzz target (skip with
# QUORVEL_SKIP_FUZZ=1), then the same C++ tests once more under
# AddressSanitizer and UndefinedBehaviorSanitizer (skip those with
# QUORVEL_SKIP_SANITIZERS=1).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh dev
ctest --preset dev -j2

if [[ -f tests/browser/run.sh ]]; then
  QUORVEL_BIN_DIR="$PWD/build/dev/bin" bash tests/browser/run.sh
fi

if [[ "${QUORVEL_SKIP_WINDOWS:-0}" != 1 ]]; then
  bash scripts/build-windows.sh build/windows
  bash tests/windows/run.sh build/windows build/dev/bin
fi

if [[ "${QUORVEL_SKIP_FUZZ:-0}" != 1 ]]; then
  bash scripts/fuzz.sh 5
fi

if [[ "${QUORVEL_SKIP_SANITIZERS:-0}" != 1 ]]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan -j"$(nproc)"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --preset asan -j2
fi
