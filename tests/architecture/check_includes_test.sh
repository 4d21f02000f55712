#!/usr/bin/env bash
# The include check on small trees of one file each: it must pass the includes
# the layering allows and refuse those it forbids, so that a check that passes
# the real tree is known to be able to fail.
#
#   check_includes_test.sh CHECK_SCRIPT
set -euo pipefail
check=$1

work=$(mktemp -d "${TMPDIR:-/tmp}/vexil-includes.XXXXXX")
trap 'rm -rf "$work"' EXIT

# file in src/ | its one line | pass or fail
cases=(
  'tiles/a.cpp|#include "output/text.h"|pass'
  'tiles/a.cpp|#include "scene/layout.h"|pass'
  'tiles/a.cpp|#include "console/console.h"|fail'
  'tiles/a.cpp|  #  include "console/console.h"|fail'
  'tiles/a.cpp|#include "boxes/box_kind.h"|fail'
  'tiles/a.cpp|#include "random/clock.h"|fail'
  'tiles/a.cpp|#include "driver/dialogue.h"|fail'
  'boxes/a.cpp|#include "tiles/tile_set.h"|fail'
  'textures/a.cpp|#include "random/clock.h"|pass'
  'tiles/tile_grid_37.cpp|#include "language/shapes_37.h"|pass'
  'boxes/box_grid_37.h|#include "language/shapes_37.h"|pass'
  'textures/texture_block_37.cpp|#include "language/shapes_37.h"|pass'
  'tiles/tile_grid.cpp|#include "language/shapes_37.h"|fail'
  'textures/texture_block.cpp|#include "language/scene_language.h"|fail'
  'scene/layout.h|#include "language/scene_language.h"|fail'
  'scene/edge_declarations_37.cpp|#include "language/shapes_37.h"|pass'
  'tiles/tile_grid_37.cpp|#include "tiles/tile_walk.h"|pass'
  'tiles/tile_grid_37.cpp|#include "tiles/tile_grid.h"|fail'
  'boxes/box_header_37.h|#include "boxes/box_header.h"|fail'
  'scene/fixed_texture_37.cpp|#include "scene/fixed_texture.h"|fail'
  'boxes/box_walk.h|#include "scene/grid_steps.h"|pass'
  'boxes/box_walk.h|#include "boxes/box_grid.h"|fail'
  'tiles/tile_walk.h|#include "language/shapes_37.h"|fail'
  'console/a.cpp|#include "language/scene_language.h"|fail'
  'driver/run_flow.cpp|#include "language/scene_language.h"|pass'
  'textures/a.cpp|#include <string>|pass'
  'textures/a.cpp|#include <unistd.h>|fail'
  'base/a.h|#include "base/extended.h"|pass'
  'base/a.h|#include "output/text.h"|fail'
  'output/a.h|#include "base/fatal_error.h"|pass'
  'output/a.h|#include "console/console.h"|fail'
  'output/a.cpp|#include <unistd.h>|pass'
  'random/a.h|#include "output/text.h"|fail'
  'console/a.h|#include "output/output_channel.h"|pass'
  'console/a.h|#include "scene/scene_settings.h"|fail'
  'console/a.h|#include "tiles/tile_set.h"|fail'
  'scene/layout.h|#include "output/text.h"|pass'
  'scene/layout.h|#include "base/extended.h"|pass'
  'scene/layout.h|#include "console/console.h"|fail'
  'scene/layout.h|#include "random/clock.h"|fail'
  'scene/layout.h|#include "driver/dialogue.h"|fail'
  'scene/layout.h|#include "tiles/tile_set.h"|fail'
  'driver/a.cpp|#include "scene/layout.h"|pass'
  'driver/run_flow.cpp|#include "console/console.h"|pass'
  'driver/a.cpp|#include "layout.h"|fail'
  'main.cpp|#include "driver/run_flow.h"|pass'
  'main.cpp|#include "console/console.h"|fail'
  'extra/a.h|// a folder without a rule|fail'
)

failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r file line expected <<<"$entry"
  tree="$work/tree"
  rm -rf "$tree"
  mkdir -p "$tree/src/$(dirname "$file")"
  printf '%s\n' "$line" >"$tree/src/$file"
  if "$check" "$tree" 2>"$work/messages"; then got=pass; else got=fail; fi
  if [ "$got" != "$expected" ]; then
    echo "FAIL: $file with '$line': expected $expected, got $got" >&2
    cat "$work/messages" >&2
    failed=1
  elif [ "$got" = fail ] && ! grep -q "^$file" "$work/messages"; then
    echo "FAIL: $file with '$line': the refusal does not name the file" >&2
    failed=1
  fi
done
exit "$failed"
