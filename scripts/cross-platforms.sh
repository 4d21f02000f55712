#!/usr/bin/env bash
# Checks that the program writes the same bytes on other machines: built with
# Debian's cross compilers for 64-bit ARM (little-endian) and IBM Z
# (big-endian), whose long double is the IEEE quad format so that the extended
# arithmetic is the portable integer type, run under qemu-user, and compared
# with the x86-64 program, whose extended arithmetic is the x87 long double.
#
#   scripts/cross-platforms.sh build            build the two programs (presets cross-aarch64, cross-s390x)
#   scripts/cross-platforms.sh compare [VEXIL]  compare them with VEXIL (default build/release/vexil)
#   scripts/cross-platforms.sh [VEXIL]          both
#
# Every example answer file and every answer set of the table below is run by
# all three programs, in the default scene language and in the 3.7 language,
# each in a directory of its own under a stopped clock, and everything they
# write must be the same: the three files, the console output and the exit
# status. The clock library is preloaded into qemu, whose
# clock the program reads, so the random textures are drawn from the same time.
# The x86-64 run must also end as its answers say: with the banner and status
# 0, or, for the answer sets listed in `reports`, with that report as its last
# line and the status of a run that ends in a report. So a run that crashes or
# times out the same way on every machine does not pass.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

fail() { echo "cross-platforms: $*" >&2; exit 1; }

platforms=(aarch64 s390x)

# The exit status of a run that ends in a fatal report.
report_status=1

# ---- The programs for the other machines ----
build() {
  local platform pids=() status=0
  local jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
  local started=$SECONDS
  for platform in "${platforms[@]}"; do
    command -v "$platform-linux-gnu-g++" >/dev/null ||
      fail "$platform-linux-gnu-g++ is not installed: install the Debian package g++-$platform-linux-gnu"
    check_extended_type "$platform"
    (cmake --preset "cross-$platform" && cmake --build --preset "cross-$platform" --parallel "$jobs") \
      >"build/cross-$platform.log" 2>&1 &
    pids+=($!)
  done
  for i in "${!platforms[@]}"; do
    wait "${pids[$i]}" || { status=1; echo "cross-${platforms[$i]} build failed:"; tail -n 30 "build/cross-${platforms[$i]}.log"; }
  done
  [ $status -eq 0 ] || exit 1
  echo "cross-platforms: built for ${platforms[*]} in $((SECONDS - started)) s"
}

# The program must do its intermediate arithmetic with the portable type on a
# machine whose long double is not the x87 format: asked of the cross compiler
# with the program's own choice of the type.
check_extended_type() {
  local platform=$1
  printf '#include "base/extended.h"\nstatic_assert(!VEXIL_EXTENDED_IS_LONG_DOUBLE, "long double taken");\n' |
    "$platform-linux-gnu-g++" -std=c++20 -fsyntax-only -I src -x c++ - ||
    fail "on $platform the program would take long double as its extended type"
}

# ---- The answer sets ----
# Each entry: name | clock (hh:mm:ss.hh) | time zone | answers, \n between them.
# The example answer files run at 08:00:02.80 in UTC.
cases=(
  # Tiles: a zero gap (replaced), a negative gap, sizes that are not exact in
  # binary, an edge radius beyond the half sizes, one row, odd counts.
  "tiles-zero-gap|08:00:02.80|UTC|b\n1.1\n.3\n.07\n7\n5\n0\nT\nzero-gap"
  "tiles-negative-gap|08:00:02.80|UTC|b\n2.5\n1.25\n.1\n4\n3\n-.05\n\nnegative-gap"
  "tiles-large-radius|08:00:02.80|UTC|b\n1\n1\n.75\n3\n2\n.01\n\"Odd, name\"\nradius"
  "tiles-one-row|08:00:02.80|UTC|b\n.333333333\n3.14159265358979323846\n.01\n9\n1\n.001\n\nrow"
  "tiles-no-tiles|08:00:02.80|UTC|b\n1\n1\n.1\n0\n-1\n.1\n\nnone"
  # Numbers at the limits of single precision and of the decimal reading:
  # a tie between two singles, 2^24 + 1, the largest and the smallest
  # single, more than 18 digits, D exponents, hexadecimal and octal, marks.
  "tiles-ties|08:00:02.80|UTC|b\n1.00000005960464477539\n16777217\n.1\n2\n2\n.00000011920928955078125\n\nties"
  "tiles-largest|08:00:02.80|UTC|b\n3.4028234E38\n1E38\n0\n1\n1\n0\n\nlargest"
  "tiles-overflow|08:00:02.80|UTC|b\n3E38\n1\n.1\n3\n1\n.1\n\noverflow"
  "tiles-subnormal|08:00:02.80|UTC|b\n1.4E-45\n1E-40\n1.17549435E-38\n2\n2\n1D-39\n\nsubnormal"
  "tiles-many-digits|08:00:02.80|UTC|b\n123456789012345678901234\n.000000000000000000001234567890123456789\n1 000\n&H3\n&O5\n2.5#\n\ndigits"
  "tiles-refused|08:00:02.80|UTC|b\nabc\n1,5\n1E39\n2\n1\n.1\n32768\n3.5\n2.5\n.05%\n.05\nbad,name\nOk\nrefused"
  # Box arrays: each kind with sides that differ, a fractional gap and odd
  # counts; one grid of two across, three down and three deep.
  "box-r|08:00:02.80|UTC|a\nR\n1\n2\n3\n.25\n3\n1\n2\n.3\nN\n\nbox-r"
  "box-f|08:00:02.80|UTC|a\nf\n1\n2\n3\n.25\n3\n1\n2\n.3\nN\nFr\nbox-f"
  "box-b|08:00:02.80|UTC|a\nB\n1\n2\n3\n.25\n3\n1\n2\n.3\nN\nPlain\nbox-b"
  "box-q|08:00:02.80|UTC|a\nq\n1\n2\n3\n.25\n3\n1\n2\n.3\nN\nBall\nbox-q"
  "box-grid|08:00:02.80|UTC|a\nR\n1.5\n.7\n2.2\n.1\n2\n3\n3\n.15\nN\nG\ngrid.inc"
  "box-other-kind|08:00:02.80|UTC|a\nZ\n1\n1\n1\n.1\n2\n2\n2\n.1\nN\n\nother"
  "box-zero-sizes|08:00:02.80|UTC|a\nR\n0\n0\n0\n0\n2\n2\n2\n0\nN\n\nzero"
  "box-negative|08:00:02.80|UTC|a\nF\n-1\n2\n-3\n-.25\n2\n&HFFFF\n2\n-.5\nN\n\nnegative"
  "box-radius-beyond|08:00:02.80|UTC|a\nQ\n.5\n.25\n.125\n.4\n3\n2\n1\n1E-7\nN\n\nbeyond"
  "box-overflow|08:00:02.80|UTC|a\nB\n2E38\n1\n1\n.1\n3\n1\n1\n.1\nN\n\nbox-overflow"
  # Random textures at clock readings across the day, in a zone with a
  # half-hour offset, and on a grid large enough to draw many of them.
  "textures-midnight|00:00:00.00|UTC|a\nR\n1\n2\n3\n.25\n3\n1\n2\n.3\nY\n\nmidnight"
  "textures-noon|12:34:56.78|UTC|a\nF\n1\n1\n1\n.1\n2\n2\n2\n.1\ny\nN\nnoon"
  "textures-last|23:59:59.99|UTC|a\nB\n.5\n1.5\n2.5\n0\n3\n3\n1\n.05\nY\nLast\nlast"
  "textures-kolkata|08:00:02.80|Asia/Kolkata|a\nQ\n1\n1\n1\n0\n2\n3\n1\n.2\nY\nK\nkolkata"
  "textures-many|17:45:10.33|UTC|a\nR\n1\n1\n1\n.15\n12\n10\n5\n.2\nY\nM\nmany"
)
# The answer sets whose run ends in a report, with its message: totals beyond
# the largest single (3 x 3E38, 3 x 2E38), and a camera three times the
# largest single away. Every other run, the example files' too, ends with the banner.
declare -A reports=([tiles-overflow]=Overflow [box-overflow]=Overflow [tiles-largest]=Overflow)

preload=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1 || true)

# Runs one program (a command line) on the answers in a fresh directory.
run_one() {
  local directory=$1 answers=$2 clock=$3 zone=$4
  shift 4
  mkdir -p "$directory"
  local status=0
  (cd "$directory" &&
    FAKETIME="2026-12-20 ${clock}5" TZ=$zone LD_PRELOAD=$preload timeout 300 "$@" <"$answers" >console.txt 2>errors.txt) ||
    status=$?
  echo "$status" >"$directory/exit-status"
}

# The first difference between two run directories, or nothing.
difference() {
  local native=$1 other=$2 file
  for file in "$native"/* "$other"/*; do
    local name=${file##*/}
    [ -e "$native/$name" ] || { echo "$name written only on the other machine"; return; }
    [ -e "$other/$name" ] || { echo "$name not written"; return; }
    if ! cmp -s "$native/$name" "$other/$name"; then
      cmp "$native/$name" "$other/$name" 2>&1 | head -n 1 || true
      diff <(tr -d '\r' <"$native/$name") <(tr -d '\r' <"$other/$name") | head -n 8 || true
      return
    fi
  done
}

# What is wrong with how the x86-64 run ended, or nothing: its status, and
# the banner or its report as the last line it showed (with a report, its
# line on standard error too).
ending_fault() {
  local directory=$1 name=$2 status last
  status=$(cat "$directory/exit-status")
  last=$(tr -d '\r' <"$directory/console.txt" | grep -v '^$' | tail -n 1 || true)
  if [ -n "${reports[$name]:-}" ]; then
    [ "$status" = "$report_status" ] || { echo "exit status $status, not $report_status"; return; }
    [[ $last =~ ^${reports[$name]}\ in\ module\ VEXIL\ {4}at\ address\ [0-9A-F]{4}:[0-9A-F]{4}$ ]] ||
      echo "last line \"$last\", not the report \"${reports[$name]}\""
    [ "$(cat "$directory/errors.txt")" = "vexil: ${reports[$name]}" ] ||
      echo "standard error \"$(cat "$directory/errors.txt")\", not \"vexil: ${reports[$name]}\""
  else
    [ "$status" = 0 ] || { echo "exit status $status, not 0"; return; }
    [ "$last" = "Vexil 0.1" ] || echo "last line \"$last\", not the banner"
  fi
}

compare() {
  local native=${1:-build/release/vexil}
  [ -x "$native" ] || fail "no native program $native (cmake --workflow --preset release builds it)"
  native=$(realpath "$native")
  [ -n "$preload" ] || fail "libfaketime is not installed: install the Debian package faketime"
  local platform
  for platform in "${platforms[@]}"; do
    [ -x "build/cross-$platform/vexil" ] || fail "no build/cross-$platform/vexil: run $0 build first"
    command -v "qemu-$platform" >/dev/null || fail "qemu-$platform is not installed: install the Debian package qemu-user"
  done

  work=$(mktemp -d "${TMPDIR:-/tmp}/vexil-cross.XXXXXX")
  trap 'rm -rf "$work"' EXIT

  local entries=() answers
  for answers in examples/*.txt; do
    entries+=("$(basename "$answers" .txt)|08:00:02.80|UTC|@$root/$answers")
  done
  entries+=("${cases[@]}")

  # Each answer set in the default language and in the 3.7 language, whose
  # writers print the numbers of the files in forms of their own.
  local languages=(1.0 3.7)
  local started=$SECONDS failures=0 runs=0 entry language
  for entry in "${entries[@]}"; do
    local name clock zone given
    IFS='|' read -r name clock zone given <<<"$entry"
    local answers=$work/$name.answers
    if [[ $given == @* ]]; then cp "${given#@}" "$answers"; else printf '%b\n' "$given" >"$answers"; fi

    for language in "${languages[@]}"; do
      local arguments=()
      [ "$language" = 1.0 ] || arguments=("--language=$language")
      local run=$work/$name/$language
      run_one "$run/x86_64" "$answers" "$clock" "$zone" "$native" "${arguments[@]}"
      local ended
      ended=$(ending_fault "$run/x86_64" "$name")
      if [ -n "$ended" ]; then
        failures=$((failures + 1))
        echo "cross-platforms: $name in language $language on x86-64 ended wrongly: $ended"
      fi
      for platform in "${platforms[@]}"; do
        # The guest must not be given the host's clock library to load.
        run_one "$run/$platform" "$answers" "$clock" "$zone" \
          "qemu-$platform" -L "/usr/$platform-linux-gnu" -U LD_PRELOAD "$root/build/cross-$platform/vexil" \
          "${arguments[@]}"
        runs=$((runs + 1))
        local found
        found=$(difference "$run/x86_64" "$run/$platform")
        if [ -n "$found" ]; then
          failures=$((failures + 1))
          echo "cross-platforms: $name in language $language differs on $platform: $found"
        fi
      done
    done
  done
  [ $failures -eq 0 ] || fail "$failures of $runs runs differ from x86-64 or end wrongly there"
  echo "cross-platforms: ${#entries[@]} answer sets in languages ${languages[*]}, the same bytes on x86-64," \
    "${platforms[*]} ($((SECONDS - started)) s)"
}

case ${1:-} in
  build) build ;;
  compare) compare "${2:-}" ;;
  *) build && compare "${1:-}" ;;
esac
