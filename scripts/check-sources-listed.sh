#!/usr/bin/env bash
# Fails when a source file of the library, the tests or the benchmarks is
# missing from the CMakeLists.txt that builds it, or when a listed file does
# not exist, naming each: the sources are listed by hand, so that a new file
# is a deliberate change of the build, and this keeps the lists whole.
#
#   scripts/check-sources-listed.sh [ROOT]
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
status=0

# check LIST_FILE DIRECTORY [FIND_ARGS...]: every .cpp under DIRECTORY
# (relative to the list's folder) is named in LIST_FILE, and every .cpp that
# LIST_FILE names exists.
check() {
  local list=$1 directory=$2
  shift 2
  local folder
  folder=$(dirname "$list")
  local listed
  listed=$(grep -oE '[A-Za-z0-9_./-]+\.cpp' "$list" | sort -u)
  local file
  while IFS= read -r file; do
    grep -qxF "$file" <<<"$listed" || { echo "${list#$root/}: $file is not listed" >&2; status=1; }
  done < <(cd "$folder" && find "$directory" -name '*.cpp' "$@" | sed 's|^\./||' | sort)
  while IFS= read -r file; do
    [ -f "$folder/$file" ] || { echo "${list#$root/}: $file is listed but does not exist" >&2; status=1; }
  done <<<"$listed"
}

check "$root/src/CMakeLists.txt" .
check "$root/tests/CMakeLists.txt" . -not -path './skip_probe/*'
check "$root/bench/CMakeLists.txt" .
exit $status
