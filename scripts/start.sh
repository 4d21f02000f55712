#!/usr/bin/env bash
# Installs what is missing, builds the optimised program and starts it in the
# directory this script was called from, where it writes its three files.
# Each step says what it does; the build shows its own progress. Once the run
# is over it says how to start the program again without this script, and
# ends with the program's exit status.
set -euo pipefail
here=$(pwd)
cd "$(dirname "$0")/.."
root=$(pwd)
program=$root/build/program/vexil
say() { printf 'start.sh: %s\n' "$*"; }

say "installing what the build needs and is missing (CMake, g++, make)"
scripts/install-deps.sh build
say "configuring the optimised build in build/program"
cmake --preset program >/dev/null
say "building $program"
cmake --build --preset program --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
say "starting Vexil in $here"

cd "$here"
status=0
"$program" "$@" || status=$?
say "to start Vexil again without this script: $program"
exit "$status"
