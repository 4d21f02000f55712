#!/usr/bin/env bash
# Checks the layering of src/ (docs/architecture.md): every project include
# names its header by folder ("output/text.h"), and each folder includes only
# the folders below it. Prints one line per broken rule and fails if any.
#
#   scripts/check-includes.sh [SOURCE_DIR]    (default: the project's root)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root/src"

# The folders each folder may include, besides itself; and the generators'
# 3.7 writers, language/ (below).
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
  generator=false
  [[ " $generators " == *" $folder "* ]] && generator=true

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
    elif [[ $header == language/* ]] && $generator; then
      # A generator's 3.7 writers share the 3.7 shapes; its version-1 writers
      # know nothing of another language.
      [[ $file == *_37.h || $file == *_37.cpp ]] ||
        broken "$where" "includes \"$header\"; in a generator only the 3.7 writers (*_37.cpp, *_37.h) include language/"
    elif ! may_include "$folder" "$header"; then
      broken "$where" "$folder/ includes \"$header\""
    fi
  done <"$file"
done < <(find . -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if [ "$failures" -gt 0 ]; then
  echo "$failures include(s) break the layering of docs/architecture.md" >&2
  exit 1
fi
