#!/usr/bin/env bash
# Fails when a C++ file of the project differs from the layout .clang-format
# gives it, naming each such file and the first lines that would change.
# The includes' order is part of that layout: the file's own header, the
# project's headers, the standard library, then the system's.
#
#   scripts/check-format.sh [ROOT] [CLANG_FORMAT]
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
format=${2:-clang-format}
if ! command -v "$format" >/dev/null; then
    echo "$format is missing: install the Debian package clang-format" >&2
    exit 1
fi
cd "$root"
differ=0
while IFS= read -r -d '' file; do
    if ! "$format" --style=file "$file" | cmp -s - "$file"; then
        echo "${file#./}: differs from .clang-format's layout (clang-format -i ${file#./}):" >&2
        "$format" --style=file "$file" | diff -u "$file" - | sed -n '3,12p' >&2 || true
        differ=1
    fi
done < <(find src tests fuzz bench cmake \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
exit $differ
