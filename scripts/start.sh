#!/usr/bin/env bash
# Installs what is missing, builds the optimised program and starts it in the
# directory this script was called from, where it writes its three files.
set -euo pipefail
here=$(pwd)
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/install-deps.sh build
cmake --preset release -DBUILD_TESTING=OFF >/dev/null
cmake --build --preset release --target vexil >/dev/null
cd "$here"
exec "$root/build/release/vexil" "$@"
