#!/usr/bin/env bash
# Installs, builds and starts the desktop program. Without a desktop build,
# lists the generator windows the command line offers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh dev
if [[ -x build/dev/bin/quorvel ]]; then
  exec build/dev/bin/quorvel "$@"
fi
exec build/dev/bin/quorvel-cli list
