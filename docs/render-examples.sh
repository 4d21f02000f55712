#!/usr/bin/env bash
# Renders every example answer file into a picture: runs vexil on it in a
# temporary directory, then the ray tracer on the scene file it wrote.
# Fails when vexil does not end with its banner, when two runs on the same
# answers differ, or when a scene does not parse or render.
#
#   docs/render-examples.sh [OUTPUT_DIR [VEXIL]]
#     OUTPUT_DIR  where the pictures NAME.png go (default: docs/images)
#     VEXIL       the program to run (default: build/program/vexil, the one
#                 that scripts/start.sh builds; built first when missing)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
output=${1:-$root/docs/images}
if [ -z "${2:-}" ] && [ ! -x "$root/build/program/vexil" ]; then
  echo "render-examples: building build/program/vexil"
  (cd "$root" && cmake --preset program >/dev/null &&
    cmake --build --preset program --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >/dev/null)
fi
vexil=$(realpath "${2:-$root/build/program/vexil}")
mkdir -p "$output"
output=$(cd "$output" && pwd)

fail() { echo "render-examples: $*" >&2; exit 1; }

faketime_library=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1 || true)
[ -n "$faketime_library" ] || fail "libfaketime is not installed (Debian package faketime)"
command -v povray >/dev/null || fail "povray is not installed (Debian package povray)"

work=$(mktemp -d "${TMPDIR:-/tmp}/vexil-render.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Random textures are drawn from the time of day. A frozen clock (an absolute
# FAKETIME without "@") makes every reading the same, so the files can be made
# again; the ray tracer runs under it too, so that the render date it stamps
# into the picture stays the same and a picture made again is the same file.
# The sanitizer build must be told that the preloaded library comes before its own.
frozen_clock() {
  FAKETIME='2026-12-20 08:00:02' TZ=UTC LD_PRELOAD="$faketime_library" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" "$@"
}

run_vexil() {
  local answers=$1 directory=$2
  mkdir -p "$directory"
  (cd "$directory" && frozen_clock "$vexil" <"$answers" >console.txt 2>&1)
  local last
  last=$(tail -n 1 "$directory/console.txt")
  [ "$last" = "Vexil 0.1" ] || fail "$(basename "$answers"): vexil did not finish:"$'\n'"$(cat "$directory/console.txt")"
}

count=0
for answers in "$root"/examples/*.txt; do
  name=$(basename "$answers" .txt)
  first=$work/$name/first second=$work/$name/second
  run_vexil "$answers" "$first"
  run_vexil "$answers" "$second"
  for extension in inc dec pov; do
    [ -f "$first/$name.$extension" ] || fail "$name: vexil wrote no $name.$extension"
    cmp -s "$first/$name.$extension" "$second/$name.$extension" ||
      fail "$name: two runs on the same answers wrote different $name.$extension"
  done

  # shapes.inc comes from the ray tracer's own library path (povray.ini);
  # examples/vexil.ini holds the settings that README gives for version 1.
  if ! (cd "$first" && frozen_clock povray "$root/examples/vexil.ini" "+I$name.pov" +W320 +H240 "+O$name.png" \
          >povray.log 2>&1); then
    fail "$name: povray failed:"$'\n'"$(grep -E -A3 'Error|error' "$first/povray.log" || tail -n 20 "$first/povray.log")"
  fi
  [ -s "$first/$name.png" ] || fail "$name: povray wrote no picture"
  cp "$first/$name.png" "$output/$name.png"
  count=$((count + 1))
done
[ "$count" -gt 0 ] || fail "no answer files in $root/examples"

# Vexil's objects in a scene of one's own: the files written in POV-Ray 3.7's
# language, the hand-written scene around them rendered by plain povray,
# which must not warn.
own=$work/own-scene
mkdir -p "$own"
for answers in "$root"/examples/own-scene/*.txt; do
  (cd "$own" && frozen_clock "$vexil" --language=3.7 <"$answers" >console.txt 2>&1)
  [ "$(tail -n 1 "$own/console.txt")" = "Vexil 0.1" ] ||
    fail "own-scene/$(basename "$answers"): vexil did not finish:"$'\n'"$(cat "$own/console.txt")"
done
cp "$root/examples/own-scene/own-scene.pov" "$own/"
if ! (cd "$own" && frozen_clock povray +Iown-scene.pov +W320 +H240 +A0.3 -D +Oown-scene.png >povray.log 2>&1); then
  fail "own-scene: povray failed:"$'\n'"$(grep -E -A3 'Error|error' "$own/povray.log" || tail -n 20 "$own/povray.log")"
fi
if sed -n '/\[Parsing/,$p' "$own/povray.log" | grep -E 'Warning|Error|Possible' >&2; then
  fail "own-scene: povray warned"
fi
cp "$own/own-scene.png" "$output/own-scene.png"
count=$((count + 1))
echo "render-examples: $count pictures in $output"
