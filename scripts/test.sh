#!/usr/bin/env bash
# Installs what the tests need, gives each fuzz target a short run, then
# builds and runs every test three times: in the optimised build, in the
# sanitizer build and in the optimised build with the integer extended type.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
fuzz/run-fuzzers.sh 10
cmake --workflow --preset release
cmake --workflow --preset sanitize
cmake --workflow --preset portable
