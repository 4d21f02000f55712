#!/usr/bin/env bash
# Installs what the tests need, gives each fuzz target a short run, then
# builds and runs every test three times: in the optimised build, in the
# sanitizer build and in the optimised build with the integer extended type.
# The program is also built for 64-bit ARM and big-endian IBM Z while the
# fuzzers run, and its files there are compared with the optimised build's.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

# Builds and test runs take every core the machine gives, two on a small CI host.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
# A test that finds a tool missing fails here instead of skipping.
export VEXIL_NO_SKIPS=1

mkdir -p build
scripts/cross-platforms.sh build >build/cross-platforms.log 2>&1 &
cross_build=$!
fuzz/run-fuzzers.sh 10
cmake --workflow --preset release
wait "$cross_build" || { cat build/cross-platforms.log; exit 1; }
cat build/cross-platforms.log
scripts/cross-platforms.sh compare build/release/vexil
cmake --workflow --preset sanitize
cmake --workflow --preset portable
