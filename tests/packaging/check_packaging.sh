#!/usr/bin/env bash
# Checks what users get besides the program: the manual page renders cleanly,
# `cmake --install` puts exactly the program and its page under a prefix, and
# the Debian package built by cpack holds them, declares its dependencies and
# runs once unpacked.
#
#   check_packaging.sh man-page PAGE
#   check_packaging.sh install  BUILD_DIR VERSION CMAKE
#   check_packaging.sh deb      BUILD_DIR VERSION CPACK
set -euo pipefail
export LC_ALL=C.UTF-8 MANWIDTH=80

fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/vexil-packaging.XXXXXX")
trap 'rm -rf "$work"' EXIT

# groff's warnings (undefined macros, bad escapes, lines it cannot break) go
# to standard error; the rendered page itself is thrown away.
check_man_page() {
  local page=$1 warnings
  warnings=$(man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page renders with warnings:"$'\n'"$warnings"
  man -l "$page" | grep -q '^NAME' || fail "$page renders without a NAME section"
}

# The regular files under a directory, relative to it, one a line.
files_under() { (cd "$1" && find . -type f | sort); }

check_version() {
  local program=$1 version=$2 first
  first=$("$program" --version | head -n 1)
  [ "$first" = "vexil $version" ] || fail "$program --version says '$first', not 'vexil $version'"
}

check_install() {
  local build=$1 version=$2 cmake=$3 prefix=$work/prefix
  "$cmake" --install "$build" --prefix "$prefix" >/dev/null
  local expected=$'./bin/vexil\n./share/man/man1/vexil.1'
  [ "$(files_under "$prefix")" = "$expected" ] ||
    fail "installed files differ:"$'\n'"$(files_under "$prefix")"
  [ -x "$prefix/bin/vexil" ] || fail "bin/vexil is not executable"
  check_version "$prefix/bin/vexil" "$version"
  check_man_page "$prefix/share/man/man1/vexil.1"
}

check_deb() {
  local build=$1 version=$2 cpack=$3
  (cd "$work" && "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >/dev/null)
  local debs=("$work"/package/*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
  local deb=${debs[0]}

  local contents
  contents=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
  [ "$contents" = $'./usr/bin/vexil\n./usr/share/man/man1/vexil.1' ] ||
    fail "package holds:"$'\n'"$contents"
  [ "$(dpkg-deb -f "$deb" Package)" = vexil ] || fail "package name"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version)"
  [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"
  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  [[ $depends == *libc6* && $depends == *libstdc++6* ]] || fail "Depends: $depends"

  # Unpacked rather than installed: dpkg -i would need root and would change the
  # machine. The unpacked program must run on its own.
  dpkg-deb -x "$deb" "$work/root"
  check_version "$work/root/usr/bin/vexil" "$version"
  check_man_page "$work/root/usr/share/man/man1/vexil.1"
}

case ${1:-} in
  man-page) check_man_page "$2" ;;
  install) check_install "$2" "$3" "$4" ;;
  deb) check_deb "$2" "$3" "$4" ;;
  *) fail "unknown check '${1:-}'" ;;
esac
