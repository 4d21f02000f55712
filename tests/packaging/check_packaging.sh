#!/usr/bin/env bash
# Checks what users get besides the program: the manual page renders cleanly,
# `cmake --install` puts exactly the program, its compressed page, the licence
# and the example answer files under a prefix, and the Debian package built by
# cpack holds them with the Debian copyright file and changelog, declares its
# dependencies, runs once unpacked, and is one that lintian reports no error
# and no warning on.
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

# The example answer files, as installed under DIRECTORY (./share/doc/vexil).
examples_under() {
  local directory=$1
  printf '%s\n' "$directory/examples/"{floor,frame,plain-box,random-textures,rounded-box,sphere}.txt \
    "$directory/examples/vexil.ini" \
    "$directory/examples/own-scene/"{boxes.txt,floor.txt,own-scene.pov}
}

check_install() {
  local build=$1 version=$2 cmake=$3 prefix=$work/prefix
  "$cmake" --install "$build" --prefix "$prefix" >/dev/null
  local expected
  expected=$( (echo ./bin/vexil; echo ./share/doc/vexil/LICENSE; examples_under ./share/doc/vexil
               echo ./share/man/man1/vexil.1.gz) | sort)
  [ "$(files_under "$prefix")" = "$expected" ] ||
    fail "installed files differ:"$'\n'"$(files_under "$prefix")"
  [ -x "$prefix/bin/vexil" ] || fail "bin/vexil is not executable"
  check_version "$prefix/bin/vexil" "$version"
  check_man_page "$prefix/share/man/man1/vexil.1.gz"
  cmp -s "$prefix/share/doc/vexil/examples/floor.txt" "$source/examples/floor.txt" || fail "examples/floor.txt differs"
  # The removal that README gives takes away every file the install put in place.
  (cd "$prefix" && xargs rm -- <"$build/install_manifest.txt")
  [ -z "$(files_under "$prefix")" ] || fail "left after removing the manifest's files:"$'\n'"$(files_under "$prefix")"
}

check_deb() {
  local build=$1 version=$2 cpack=$3
  (cd "$work" && "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >/dev/null)
  local debs=("$work"/package/*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
  local deb=${debs[0]}

  local contents expected
  contents=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
  expected=$( (echo ./usr/bin/vexil; examples_under ./usr/share/doc/vexil
               echo ./usr/share/doc/vexil/changelog.Debian.gz; echo ./usr/share/doc/vexil/copyright
               echo ./usr/share/lintian/overrides/vexil; echo ./usr/share/man/man1/vexil.1.gz) | sort)
  [ "$contents" = "$expected" ] || fail "package holds:"$'\n'"$contents"
  [ "$(dpkg-deb -f "$deb" Package)" = vexil ] || fail "package name"
  # The first Debian revision of the upstream version.
  [ "$(dpkg-deb -f "$deb" Version)" = "$version-1" ] || fail "package version $(dpkg-deb -f "$deb" Version)"
  [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"
  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  [[ $depends == *libc6* && $depends == *libstdc++6* ]] || fail "Depends: $depends"

  # Unpacked rather than installed: dpkg -i would need root and would change the
  # machine. The unpacked program must run on its own.
  dpkg-deb -x "$deb" "$work/root"
  check_version "$work/root/usr/bin/vexil" "$version"
  check_man_page "$work/root/usr/share/man/man1/vexil.1.gz"
  file "$work/root/usr/bin/vexil" | grep -q ', stripped' || fail "the packaged program is not stripped"
  grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
    "$work/root/usr/share/doc/vexil/copyright" || fail "the copyright file is not machine-readable"
  grep -q "^ THE SOFTWARE IS PROVIDED \"AS IS\"" "$work/root/usr/share/doc/vexil/copyright" ||
    fail "the copyright file lacks the licence's text"

  # lintian as a distribution runs it: any error or warning fails (an
  # override in the package says why its one warning does not apply).
  command -v lintian >/dev/null || fail "lintian is not installed (Debian package lintian)"
  local report
  if ! report=$(lintian --fail-on error,warning "$deb" 2>&1); then
    fail "lintian reports on the package:"$'\n'"$report"
  fi
}

source=$(cd "$(dirname "$0")/../.." && pwd)

case ${1:-} in
  man-page) check_man_page "$2" ;;
  install) check_install "$2" "$3" "$4" ;;
  deb) check_deb "$2" "$3" "$4" ;;
  *) fail "unknown check '${1:-}'" ;;
esac
