#!/usr/bin/env bash
# Runs the probe program, whose one test needs a tool that is never there:
# without CI it must pass with the test skipped; with CI or VEXIL_NO_SKIPS set
# it must fail, naming the package to install.
#
#   check.sh PROBE
set -uo pipefail
probe=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

output=$(env -u CI -u VEXIL_NO_SKIPS "$probe" 2>&1) || fail "the skip failed outside CI:"$'\n'"$output"
[[ $output == *"[  SKIPPED ] MissingTool.IsASkipOrInCIAFailure"* ]] || fail "no skip outside CI:"$'\n'"$output"
output=$(env -u VEXIL_NO_SKIPS CI=false "$probe" 2>&1) || fail "CI=false counts as CI:"$'\n'"$output"

for setting in CI=true VEXIL_NO_SKIPS=1; do
  if output=$(env -u CI -u VEXIL_NO_SKIPS "$setting" "$probe" 2>&1); then
    fail "the skip passed with $setting:"$'\n'"$output"
  fi
  [[ $output == *"[  FAILED  ] MissingTool.IsASkipOrInCIAFailure"* ]] || fail "no failure with $setting:"$'\n'"$output"
  [[ $output == *"install the Debian package probe-package"* ]] || fail "no package named with $setting:"$'\n'"$output"
done
echo "a missing tool skips outside CI and fails in CI"
