#!/usr/bin/env bash
# Fails when a C++ file of the project differs from the layout .clang-format
# gives it, naming each such file and its first line that would change. The
# includes' order is part of that layout: the file's own header, the
# project's headers, the standard library's, then the system's.
#
#   scripts/check-format.sh [ROOT] [CLANG_FORMAT]
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
format=${2:-clang-format}
command -v "$format" >/dev/null || { echo "$format is missing: install the Debian package clang-format" >&2; exit 1; }
cd "$root"
# --dry-run names each file that would change, on standard error; the status
# is non-zero only when clang-format itself fails (its settings unreadable).
output=$(find src tests fuzz bench cmake \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
         xargs -0 "$format" --style=file --dry-run --ferror-limit=1 2>&1) ||
    { printf '%s\n' "$output" >&2; echo "$format failed" >&2; exit 1; }
report=$(printf '%s\n' "$output" | grep -E '^[^ ].*: (error|warning): ' || true)
if [ -n "$report" ]; then
    printf '%s\n' "$report" | sed -E 's/: (error|warning): .*/: differs from the layout of .clang-format/' >&2
    echo "clang-format -i FILE puts a file in that layout" >&2
    exit 1
fi
