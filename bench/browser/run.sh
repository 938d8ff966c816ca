#!/usr/bin/env bash
# Benchmark of the preview pages' widget script in headless chromium:
#   bash bench/browser/run.sh [ROUNDS]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tests="$here/../../tests/browser"
wanted="$(cd "$tests" && node -p "require('./package-lock.json').packages['node_modules/playwright-core'].version")"
have="$(cd "$tests" && node -p "try { require('./node_modules/playwright-core/package.json').version } catch { '' }")"
[[ "$have" = "$wanted" ]] || (cd "$tests" && npm ci --no-audit --no-fund --loglevel=error)
exec node "$here/widget-startup.js" "$@"
