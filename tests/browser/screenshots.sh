#!/usr/bin/env bash
# A screenshot of every window's preview page as a user sees it offline
# (the preview's own picture stand-ins), after 2 s of the page's time, and
# with --after N a second one after N seconds:
#   bash tests/browser/screenshots.sh OUTDIR [--after N]
# QUORVEL_BIN_DIR: program folder with quorvel-cli and files/ (default build/dev/bin).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${1:?usage: screenshots.sh OUTDIR [--after N]}"
shift
[[ "$out" = /* ]] || out="$PWD/$out"

cd "$here"
wanted="$(node -p "require('./package-lock.json').packages['node_modules/playwright-core'].version")"
have="$(node -p "try { require('./node_modules/playwright-core/package.json').version } catch { '' }")"
[[ "$have" = "$wanted" ]] || npm ci --no-audit --no-fund --loglevel=error

bin="${QUORVEL_BIN_DIR:-build/dev/bin}"
[[ "$bin" = /* ]] || bin="$root/$bin"
QUORVEL_BIN_DIR="$bin" exec node screenshots.js "$out" "$@"
