#!/usr/bin/env bash
# Checks the layering of src/ (docs/architecture.md): every project include
# names its header by folder ("output/text.h"), and each folder includes only
# the folders below it. Besides: a 3.7 writer (*_37) never includes its
# version-1 twin, and a walk (*_walk.h) includes none of its folder's writers,
# its emitters. Prints one line per broken rule and fails if any.
#
#   scripts/check-includes.sh [SOURCE_DIR]    (default: the project's root)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root/src"

# The folders each folder may include, besides itself; and the 3.7 writers of
# the generators and the 3.7 pieces of scene/, language/ (below).
declare -A allowed=(
  [base]=""
  [output]="base"
  [random]="base"
  [console]="base output"
  [scene]="base output"
  [language]="base output"
  [tiles]="base output scene"
  [boxes]="base output scene"
  [textures]="base output random scene"
  [driver]="base output random console scene tiles boxes textures language"
  [main.cpp]="driver"
)
generators="tiles boxes textures"
# The folders where only the 3.7 files include language/.
language_users="$generators scene"

failures=0
broken() {
  echo "$1: $2" >&2
  failures=$((failures + 1))
}

may_include() {  # folder of the including file, the included header
  local from=$1 header=$2 to=${2%%/*} folder
  [ "$to" = "$from" ] && return 0
  for folder in ${allowed[$from]}; do
    [ "$folder" = "$to" ] && return 0
  done
  return 1
}

while IFS= read -r -d '' file; do
  file=${file#./}
  folder=${file%%/*}
  if [ -z "${allowed[$folder]+set}" ]; then
    broken "$file" "folder $folder has no include rule in scripts/check-includes.sh"
    continue
  fi
  generator=false language_user=false
  [[ " $generators " == *" $folder "* ]] && generator=true
  [[ " $language_users " == *" $folder "* ]] && language_user=true
  name=${file##*/}
  # The version-1 twin of a 3.7 file: tiles/tile_grid_37.cpp has tiles/tile_grid.h.
  twin=
  [[ $name == *_37.h || $name == *_37.cpp ]] && twin="$folder/${name%_37.*}.h"

  line_number=0
  while IFS= read -r line; do
    line_number=$((line_number + 1))
    [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]*) ]] || continue
    kind=${BASH_REMATCH[1]} header=${BASH_REMATCH[2]}
    where="$file:$line_number"
    if [ "$kind" = '<' ]; then
      # Standard C++ headers have no extension; a .h in angle brackets is the
      # platform's, which belongs to output/, console/, random/ and driver/.
      if $generator && [[ $header == *.h ]]; then
        broken "$where" "$folder/ includes the platform header <$header>"
      fi
      continue
    fi
    if [[ $header != */* ]]; then
      broken "$where" "includes \"$header\" without its folder"
    elif [[ $header == language/* ]] && $language_user; then
      # The 3.7 writers and pieces share the 3.7 shapes; the version-1 writers
      # and what both languages share know nothing of another language.
      [[ $file == *_37.h || $file == *_37.cpp ]] ||
        broken "$where" "includes \"$header\"; in $folder/ only the 3.7 files (*_37.cpp, *_37.h) include language/"
    elif [ -n "$twin" ] && [ "$header" = "$twin" ]; then
      # What both languages share lives in files of its own (scene/run_files.h, the walks).
      broken "$where" "includes \"$header\", its version-1 twin"
    elif [[ $name == *_walk.h ]] && [[ $header == "$folder"/* ]]; then
      # A walk is handed its emitter; naming one would close a circle.
      broken "$where" "includes \"$header\"; a walk includes nothing of its own folder, none of its emitters"
    elif ! may_include "$folder" "$header"; then
      broken "$where" "$folder/ includes \"$header\""
    fi
  done <"$file"
done < <(find . -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if [ "$failures" -gt 0 ]; then
  echo "$failures include(s) break the layering of docs/architecture.md" >&2
  exit 1
fi
