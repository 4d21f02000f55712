#!/usr/bin/env bash
# Installs what the tests need, gives each fuzz target a short run, then
# builds and runs every test twice: in the optimised build, whose extended
# type is the x87 long double, and in the sanitizer build with the integer
# extended type, which the machines without the x87 type use.
# The program is also built for 64-bit ARM and big-endian IBM Z, and its files
# there are compared with the optimised build's.
#
# Many tests wait on a terminal, a clock or a child program and leave the
# cores idle, so the next build compiles while a build's tests run, and the
# programs for the other machines build beside the fuzzers and the first build.
#
# A step that fails does not stop the others; the last line says whether
# every step passed, or names those that failed (and the status is then 1).
set -euo pipefail
cd "$(dirname "$0")/.."
# Each step in the foreground says how long it took, counted from the start.
begun=$SECONDS
failed=()
step() {
  local from=$SECONDS status=0
  "$@" || status=$?
  local outcome=""
  if [ "$status" -ne 0 ]; then
    outcome=", FAILED with status $status"
    failed+=("$*")
  fi
  echo "test.sh: $* took $((SECONDS - from)) s (at $((SECONDS - begun)) s)$outcome"
}

step scripts/install-deps.sh test

# Builds and test runs take every core the machine gives, two on a small CI host.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
# A test that finds a tool missing fails here instead of skipping.
export VEXIL_NO_SKIPS=1

mkdir -p build
build() { cmake --preset "$1" && cmake --build --preset "$1"; }

# A step in the background, in a process group of its own (so that a failure
# elsewhere ends it too), with its output kept in build/<name>.log until
# `finish` waits for it, shows the output and fails if the step did.
set -m
declare -A running=()
start() {
  local name=$1
  shift
  "$@" >"build/$name.log" 2>&1 &
  running[$name]=$!
}
finish() {
  local name=$1 status=0
  wait "${running[$name]}" || status=$?
  unset "running[$name]"
  cat "build/$name.log"
  return $status
}
stop_running() {
  local pid
  for pid in "${running[@]}"; do kill -- "-$pid" 2>/dev/null || true; done
}
# Stopped by anything but a step's failure (an interrupt, a fault of this
# script), the last line still says so.
summarised=0
on_exit() {
  local status=$?
  stop_running
  [ "$summarised" = 1 ] || echo "test.sh: FAILED: stopped before the last step (status $status)"
}
trap on_exit EXIT

start cross-build scripts/cross-platforms.sh build
step fuzz/run-fuzzers.sh 10
step build release
start sanitize-build build sanitize-portable
step ctest --preset release
step finish cross-build
step scripts/cross-platforms.sh compare build/release/vexil
step finish sanitize-build
step ctest --preset sanitize-portable

summarised=1
if [ ${#failed[@]} -eq 0 ]; then
  echo "test.sh: every step passed"
else
  joined=$(printf '%s; ' "${failed[@]}")
  echo "test.sh: FAILED: ${joined%; }"
  exit 1
fi
