#!/usr/bin/env bash
# Installs what the tests need, then builds and runs every test twice:
# in the optimised build and in the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake --workflow --preset release
cmake --workflow --preset sanitize
