#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run.
# Safe to run again; does nothing when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev qt6-translations-l10n
  libcurl4-openssl-dev libgumbo-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev llvm
  xvfb xauth fonts-wqy-microhei
  chromium
  python3
  g++-mingw-w64-x86-64-posix googletest wine64 zip dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  SUDO=""
  [[ $(id -u) -eq 0 ]] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Node.js and npm drive the browser tests; machines that already carry their
# own Node.js keep it.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  SUDO=""
  [[ $(id -u) -eq 0 ]] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends nodejs npm
fi

# The local server compiles cpp-httplib from its single header (on Linux
# and for Windows); Debian's libcpp-httplib-dev carries only the
# declarations (its code is in the shared library). The whole header comes
# from Debian's source package of the same version, with Debian's patches
# applied.
httplib_dir=/usr/local/src/cpp-httplib
if [[ ! -f $httplib_dir/httplib.h ]]; then
  SUDO=""
  [[ $(id -u) -eq 0 ]] || SUDO="sudo"
  if ! apt-get source --print-uris -q cpp-httplib >/dev/null 2>&1; then
    # Debian's sources, from the archives the packages come from.
    if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
      sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
        $SUDO tee /etc/apt/sources.list.d/quorvel-sources.sources >/dev/null
    else
      grep -hE '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | sed 's/^deb /deb-src /' |
        $SUDO tee /etc/apt/sources.list.d/quorvel-sources.list >/dev/null
    fi
    $SUDO apt-get update -q
  fi
  work=$(mktemp -d)
  (cd "$work" && apt-get source -q cpp-httplib >/dev/null)
  $SUDO mkdir -p "$httplib_dir"
  $SUDO cp "$work"/cpp-httplib-*/httplib.h "$work"/cpp-httplib-*/LICENSE "$httplib_dir"/
  rm -rf "$work"
fi
