#!/usr/bin/env bash
# Builds the fuzz targets with clang (the fuzz preset, in build/fuzz) and runs
# each of them for SECONDS seconds (default 30), all at once, one core each. New inputs go to
# build/fuzz/corpus/<target>, beside the seeds kept in fuzz/corpus/<target>;
# an input that breaks a check is saved as build/fuzz/artifacts/<target>-*.
#
#   fuzz/run-fuzzers.sh [SECONDS]
#
# Exits non-zero when any target found a fault. Put a fault's input into
# fuzz/corpus/<target> with the fix: the test suite replays every file there.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
build=build/fuzz
targets=(answer_conversion number_text line_editor text_to_number)

command -v clang++ >/dev/null || { echo "clang++ is not installed: install the Debian package clang" >&2; exit 1; }
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >/dev/null

mkdir -p "$build/artifacts"
pids=()
for target in "${targets[@]}"; do
    mkdir -p "$build/corpus/$target"
    "$build/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target-" \
        "$build/corpus/$target" "fuzz/corpus/$target" >"$build/$target.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    if wait "${pids[$i]}"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$target.log")
        echo "$target: ${runs:-?} inputs in ${seconds}s, no fault"
    else
        failed=1
        echo "$target: FAULT, see $build/$target.log"
        tail -n 30 "$build/$target.log"
    fi
done
exit $failed
