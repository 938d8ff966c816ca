#!/usr/bin/env bash
# Browser tests of the preview pages and the widget script, in headless
# Debian chromium driven by playwright-core.
#
#   bash tests/browser/run.sh [node --test options...]
#
# QUORVEL_BIN_DIR: the program folder holding quorvel-cli and its copy of
# files/ (default build/dev/bin under the repository). Without it the tests
# through quorvel-cli are skipped and the others still run.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
cd "$here"

if [[ ! -x /usr/bin/chromium ]]; then
  echo "run.sh: /usr/bin/chromium is missing (apt-get install -y chromium)" >&2
  exit 1
fi
# npm ci when playwright-core is missing or not the locked version.
wanted="$(node -p "require('./package-lock.json').packages['node_modules/playwright-core'].version")"
have="$(node -p "try { require('./node_modules/playwright-core/package.json').version } catch { '' }")"
if [[ "$have" != "$wanted" ]]; then
  npm ci --no-audit --no-fund --loglevel=error
fi

bin="${QUORVEL_BIN_DIR:-build/dev/bin}"
[[ "$bin" = /* ]] || bin="$root/$bin"
export QUORVEL_BIN_DIR="$bin"

# One browser per test file; files run one after another on small machines.
exec node --test --test-reporter=spec --test-concurrency=1 "$@" \
  pages.test.js widgets.test.js windows.test.js time.test.js serve.test.js
