#!/usr/bin/env bash
# Installs the Debian packages that Vexil needs: "build" for the program alone,
# "test" for the program, its tests and the tools the tests drive.
set -euo pipefail
what=${1:-build}
build_packages=(cmake g++ make)
test_packages=(pkg-config clang-format libgtest-dev libgmock-dev libbenchmark-dev povray faketime tzdata libvterm-dev libpng-dev tmux clang libclang-rt-14-dev man-db hyperfine time lintian file
               g++-aarch64-linux-gnu g++-s390x-linux-gnu qemu-user)

packages=("${build_packages[@]}")
[ "$what" = test ] && packages+=("${test_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps.sh: nothing to install"
else
  echo "install-deps.sh: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
