#!/usr/bin/env bash
# Installs what is missing, builds the optimised program and starts it in the
# directory this script was called from, where it writes its three files.
set -euo pipefail
here=$(pwd)
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/install-deps.sh build
cmake --preset program >/dev/null
cmake --build --preset program --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >/dev/null
cd "$here"
exec "$root/build/program/vexil" "$@"
