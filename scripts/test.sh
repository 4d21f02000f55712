#!/usr/bin/env bash
# Installs what the tests need, then builds and runs every test three times:
# in the optimised build, in the sanitizer build and in the optimised build
# with the integer extended type; last, each fuzz target gets a short run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake --workflow --preset release
cmake --workflow --preset sanitize
cmake --workflow --preset portable
fuzz/run-fuzzers.sh 10
