#!/usr/bin/env bash
# Benchmark of the live preview through quorvel-cli serve, in headless chromium:
#   bash bench/browser/live.sh [ROUNDS]
# QUORVEL_BIN_DIR: the program folder (default build/dev/bin).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tests="$here/../../tests/browser"
wanted="$(cd "$tests" && node -p "require('./package-lock.json').packages['node_modules/playwright-core'].version")"
have="$(cd "$tests" && node -p "try { require('./node_modules/playwright-core/package.json').version } catch { '' }")"
[[ "$have" = "$wanted" ]] || (cd "$tests" && npm ci --no-audit --no-fund --loglevel=error)
exec node "$here/live.js" "$@"
