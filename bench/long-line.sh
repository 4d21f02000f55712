#!/usr/bin/env bash
# Times Vexil reading one very long answer line from a file: a tiles run
# whose object name is SIZE bytes long (default 10 MiB), of which the answer
# keeps the first 255. The input is read in blocks, so the time should be a
# small multiple of reading the file.
#
#   bench/long-line.sh [path/to/vexil]
#
# Without an argument it builds build/release/vexil first. Prints the mean
# wall time and its standard deviation (hyperfine), and the read calls of one
# run (the "syscr" of /proc/<pid>/io, read after the process has ended and
# before it is reaped).
#
# Settings from the environment:
#   SIZE   bytes of the long line (default 10485760)
#   RUNS   timed runs (default 10)
#
# Needs hyperfine (scripts/install-deps.sh test installs it).
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
size=${SIZE:-10485760}
runs=${RUNS:-10}
command -v hyperfine >/dev/null || { echo "missing hyperfine: run scripts/install-deps.sh test" >&2; exit 1; }

if [ $# -ge 1 ]; then
  vexil=$(realpath "$1")
else
  (cd "$source_dir"
   [ -f build/release/CMakeCache.txt ] || cmake --preset release >/dev/null
   cmake --build --preset release --target vexil >/dev/null)
  vexil=$source_dir/build/release/vexil
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
{
  printf '%s\n' b 2 1 .1 3 2 .05
  head -c "$size" /dev/zero | tr '\0' x
  printf '\n%s\n' long
} >answers

echo "vexil: $vexil"
echo "line: $size bytes; machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
hyperfine --style none --warmup 1 --runs "$runs" --export-csv times.csv \
  -n vexil "'$vexil' < answers > /dev/null" >/dev/null
awk -F, 'NR == 2 { printf "time: %.1f ms ± %.1f ms (mean ± standard deviation of %d runs)\n", $2 * 1000, $3 * 1000, '"$runs"' }' times.csv

# The read calls of one run, taken from the ended process before it is reaped.
python3 - "$vexil" <<'PY'
import os, subprocess, sys
child = subprocess.Popen([sys.argv[1]], stdin=open("answers"), stdout=subprocess.DEVNULL)
os.waitid(os.P_PID, child.pid, os.WEXITED | os.WNOWAIT)
calls = next(line.split()[1] for line in open(f"/proc/{child.pid}/io") if line.startswith("syscr:"))
child.wait()
print(f"read calls: {calls}")
PY
