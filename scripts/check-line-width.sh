#!/usr/bin/env bash
# Fails when a source line of src/ is wider than 120 columns, naming each one:
# every output line is meant to stand as one readable source line.
#
#   scripts/check-line-width.sh [ROOT]
set -euo pipefail
root=${1:-$(dirname "$0")/..}
limit=120
wide=$(find "$root/src" \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
       xargs -0 awk -v limit="$limit" 'length($0) > limit { printf "%s:%d: %d columns\n", FILENAME, FNR, length($0) }')
if [ -n "$wide" ]; then
    printf 'Lines wider than %d columns:\n%s\n' "$limit" "$wide" >&2
    exit 1
fi
