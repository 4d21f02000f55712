#!/usr/bin/env bash
# Runs the whole-program stress test (tests/reliability/stress_test.cpp) with
# many more runs than the default test command does: RUNS random answer files
# (default 5000) from seed SEED (default: a new one each time, printed so that
# a failing run can be repeated), against the sanitizer build.
#
#   fuzz/run-stress.sh [RUNS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5000}
seed=${2:-$(date +%s)}
preset=${VEXIL_STRESS_PRESET:-sanitize}

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >/dev/null
echo "stress: $runs runs from seed $seed on the $preset build"
VEXIL_STRESS_RUNS=$runs VEXIL_STRESS_SEED=$seed \
    "build/$preset/tests/vexil_tests" --gtest_filter='Stress.*' --gtest_brief=1
