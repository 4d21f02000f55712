#!/usr/bin/env bash
# Times Vexil on large grids against the I/O floor: cat writing the same three
# files into the same tmpfs directory, measured in the same hyperfine run; and
# the same grids written in POV-Ray 3.7's language (--language=3.7) against the
# default language.
#
#   bench/large-grids.sh [path/to/vexil]
#
# Without an argument it builds build/program/vexil first. For each case it
# prints the wall time (mean and standard deviation of the timed runs), the
# bytes of the three files, the throughput, the peak resident memory, the time
# of cat and Vexil's time as a multiple of it. A second table gives the time
# and peak resident memory of the 3.7 language and its time as a multiple of
# the default's. Then it gives the peak resident memory of box grids of 10^3,
# 10^5 and 10^6 cells in either language: the output streams, so nothing
# should grow with the grid, and a 3.7 run should stay within 1 MiB of the
# default's. Last come paired runs: Vexil and cat one after the other, PAIRS
# times, with the median and the best of the pairs' ratios, which a busy
# machine disturbs far less than the means; and the same for the 3.7 language
# against the default, one run of each in turn, for the wall time and for the
# processor time (user + system). The aims for 3.7: at most 1.15 times the
# default's wall time and 1.25 times its processor time, as paired medians.
#
# Settings from the environment:
#   RUNS       timed runs of each command (default 10)
#   PAIRS      paired runs of each case (default 21; 11 at least for the figures)
#   BENCH_DIR  a tmpfs directory to work in (default: a new one under /dev/shm)
#
# Needs hyperfine and GNU time (scripts/install-deps.sh test installs both).
# Random textures read the clock, so that case writes different bytes each run;
# its size hardly changes.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-10}

for tool in hyperfine /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps.sh test" >&2; exit 1; }
done

if [ $# -ge 1 ]; then
  vexil=$(realpath "$1")
else
  (cd "$source_dir"
   cmake --preset program >/dev/null
   cmake --build --preset program --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >/dev/null)
  vexil=$source_dir/build/program/vexil
fi

if [ -n "${BENCH_DIR:-}" ]; then
  work=$(mktemp -d "$BENCH_DIR/vexil-bench.XXXXXX")
else
  work=$(mktemp -d /dev/shm/vexil-bench.XXXXXX)
fi
trap 'rm -rf "$work"' EXIT
if [ "$(stat -f -c %T "$work")" != tmpfs ]; then
  echo "$work is not on tmpfs; set BENCH_DIR to a tmpfs directory" >&2
  exit 1
fi
cd "$work"

# One answer per line, LF-ended; the last answer is the file name.
write_answers() {
  local name=$1; shift
  printf '%s\n' "$@" >"$name.answers"
}

file_name_of() { tail -n 1 "$1.answers"; }

# Peak resident set of one run, in KiB; any further arguments go to vexil.
peak_rss_kib() {
  local name=$1; shift
  /usr/bin/time -f %M -o "$name.rss" "$vexil" "$@" <"$name.answers" >/dev/null
  cat "$name.rss"
}

# Field `column` of the hyperfine CSV row named `row`.
csv_field() {
  awk -F, -v row="$2" -v column="$3" 'NR > 1 && $1 == row { print $column }' "$1"
}

run_case() {
  local name=$1 file
  file=$(file_name_of "$name")
  "$vexil" <"$name.answers" >/dev/null  # the files that cat copies
  local bytes
  bytes=$(stat -c %s "$file.inc" "$file.dec" "$file.pov" | awk '{ sum += $1 } END { print sum }')
  mkdir -p source
  cp "$file.inc" "$file.dec" "$file.pov" source/
  hyperfine --style none --warmup 2 --runs "$runs" --export-csv "$name.csv" \
    -n vexil "'$vexil' < '$name.answers' > /dev/null" \
    -n cat "cat source/$file.inc > $file.inc; cat source/$file.dec > $file.dec; cat source/$file.pov > $file.pov" \
    -n vexil-3.7 "'$vexil' --language=3.7 < '$name.answers' > /dev/null" \
    >/dev/null
  rm -f "source/$file.inc" "source/$file.dec" "source/$file.pov"
  local rss rss37
  rss=$(peak_rss_kib "$name")
  rss37=$(peak_rss_kib "$name" --language=3.7)
  awk -v name="$name" -v bytes="$bytes" -v rss="$rss" \
      -v mean="$(csv_field "$name.csv" vexil 2)" -v sd="$(csv_field "$name.csv" vexil 3)" \
      -v cat="$(csv_field "$name.csv" cat 2)" 'BEGIN {
    printf "%-22s %8.1f ± %5.1f %9.2f %9.1f %12.2f %9.1f %7.2f\n",
      name, mean * 1000, sd * 1000, bytes / 1e6, bytes / 1e6 / mean, rss / 1024, cat * 1000, mean / cat
  }'
  awk -v name="$name" -v rss="$rss37" \
      -v mean="$(csv_field "$name.csv" vexil-3.7 2)" -v sd="$(csv_field "$name.csv" vexil-3.7 3)" \
      -v default="$(csv_field "$name.csv" vexil 2)" 'BEGIN {
    printf "%-22s %8.1f ± %5.1f %12.2f %10.2f\n", name, mean * 1000, sd * 1000, rss / 1024, mean / default
  }' >>language.table
}

# Runs Vexil and the cat of the same three files alternately, `pairs` times,
# each timed by bash (wall, user and system seconds, to the millisecond), and
# prints the medians of both, the median and the best ratio of the pairs, and
# the median user and system time of Vexil.
paired_case() {
  local name=$1 pairs=$2 file
  file=$(file_name_of "$name")
  "$vexil" <"$name.answers" >/dev/null
  mkdir -p source
  cp "$file.inc" "$file.dec" "$file.pov" source/
  local TIMEFORMAT='%3R %3U %3S'
  : >"$name.pairs"
  for ((pair = 0; pair <= pairs; pair++)); do
    { time "$vexil" <"$name.answers" >/dev/null 2>&1; } 2>"$name.vexil-time"
    { time { cat "source/$file.inc" >"$file.inc"; cat "source/$file.dec" >"$file.dec"
             cat "source/$file.pov" >"$file.pov"; }; } 2>"$name.cat-time"
    # The first pair warms the caches and is not counted.
    if [ "$pair" -gt 0 ]; then paste -d' ' "$name.vexil-time" "$name.cat-time" >>"$name.pairs"; fi
  done
  rm -f "source/$file.inc" "source/$file.dec" "source/$file.pov"
  # Columns: Vexil real user sys, cat real user sys.
  awk -v name="$name" '
    function median(values, count,   sorted, i, j, t) {
      for (i = 1; i <= count; i++) sorted[i] = values[i]
      for (i = 2; i <= count; i++)
        for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) { t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t }
      return count % 2 ? sorted[(count + 1) / 2] : (sorted[count / 2] + sorted[count / 2 + 1]) / 2
    }
    { n++; real[n] = $1; user[n] = $2; sys[n] = $3; cat[n] = $4; ratio[n] = $4 > 0 ? $1 / $4 : 0
      if (n == 1 || ratio[n] < best) best = ratio[n] }
    END {
      printf "%-22s %5d %9.1f %9.1f %7.2f %7.2f %9.1f %9.1f\n", name, n, median(real, n) * 1000,
        median(cat, n) * 1000, median(ratio, n), best, median(user, n) * 1000, median(sys, n) * 1000
    }' "$name.pairs"
}

# Runs Vexil in the default language and in 3.7 alternately, `pairs` times,
# and prints the median wall times, the median and best ratio of the pairs'
# wall times, and the median processor times (user + system) with the median
# ratio of the pairs' processor times.
paired_language_case() {
  local name=$1 pairs=$2
  local TIMEFORMAT='%3R %3U %3S'
  : >"$name.language-pairs"
  for ((pair = 0; pair <= pairs; pair++)); do
    { time "$vexil" <"$name.answers" >/dev/null 2>&1; } 2>"$name.default-time"
    { time "$vexil" --language=3.7 <"$name.answers" >/dev/null 2>&1; } 2>"$name.current-time"
    if [ "$pair" -gt 0 ]; then paste -d' ' "$name.default-time" "$name.current-time" >>"$name.language-pairs"; fi
  done
  awk -v name="$name" '
    function median(values, count,   sorted, i, j, t) {
      for (i = 1; i <= count; i++) sorted[i] = values[i]
      for (i = 2; i <= count; i++)
        for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) { t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t }
      return count % 2 ? sorted[(count + 1) / 2] : (sorted[count / 2] + sorted[count / 2 + 1]) / 2
    }
    # Columns: default real user sys, 3.7 real user sys.
    { n++; standard[n] = $1; current[n] = $4; ratio[n] = $1 > 0 ? $4 / $1 : 0
      standardCpu[n] = $2 + $3; currentCpu[n] = $5 + $6; cpuRatio[n] = standardCpu[n] > 0 ? currentCpu[n] / standardCpu[n] : 0
      if (n == 1 || ratio[n] < best) best = ratio[n] }
    END {
      printf "%-22s %5d %11.1f %9.1f %7.2f %7.2f %11.1f %9.1f %7.2f\n", name, n, median(standard, n) * 1000,
        median(current, n) * 1000, median(ratio, n), best, median(standardCpu, n) * 1000,
        median(currentCpu, n) * 1000, median(cpuRatio, n)
    }' "$name.language-pairs"
}

paired_language_runs() {
  local pairs=${PAIRS:-21}
  echo
  echo "paired runs of the two languages: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) before;" \
    "$pairs pairs each"
  printf "%-22s %5s %11s %9s %7s %7s %11s %9s %7s\n" case pairs "default ms" "3.7 ms" median best \
    "default cpu" "3.7 cpu" median
  for name in boxes-100x100x100 textures-200x200x1 tiles-1000x1000; do
    paired_language_case "$name" "$pairs"
  done
  echo "load average $(cut -d' ' -f1-3 /proc/loadavg) after; the ratios are 3.7 / default of each pair;" \
    "cpu is user + system, in ms (aims: wall at most 1.15, cpu at most 1.25)"
}

paired_runs() {
  local pairs=${PAIRS:-21}
  echo
  echo "paired runs: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) before; $pairs pairs each"
  printf "%-22s %5s %9s %9s %7s %7s %9s %9s\n" case pairs "vexil ms" "cat ms" median best "user ms" "sys ms"
  for name in boxes-100x100x100 textures-200x200x1 tiles-1000x1000; do
    paired_case "$name" "$pairs"
  done
  echo "load average $(cut -d' ' -f1-3 /proc/loadavg) after; times are medians, the ratios those of the pairs"
}

#               mode kind  w  h  d  radius across down deep gap textures name file
write_answers boxes-100x100x100   a r 2 2 2 .25 100 100 100 .5 n Box big
write_answers textures-200x200x1  a r 2 2 2 .25 200 200 1 .5 y Box tex
#               mode  w  h  radius across down  gap  name file
write_answers tiles-1000x1000     b 2 1 .1 1000 1000 .05 "" floor
write_answers boxes-10x10x10      a r 2 2 2 .25 10 10 10 .5 n Box tiny
write_answers boxes-50x50x50      a r 2 2 2 .25 50 50 50 .5 n Box small

echo "vexil: $vexil"
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) before the runs; $runs timed runs each"
echo "MB = 10^6 bytes; time and ratio are means over the timed runs"
echo
printf "%-22s %17s %9s %9s %12s %9s %7s\n" case "time ms" MB MB/s "peak RSS MiB" "cat ms" ratio
for name in boxes-100x100x100 textures-200x200x1 tiles-1000x1000; do
  run_case "$name"
done

echo
echo "The same grids in POV-Ray 3.7's language (--language=3.7); ratio: its time / the default's"
printf "%-22s %17s %12s %10s\n" case "time ms" "peak RSS MiB" ratio
cat language.table

echo
echo "peak RSS in MiB of box grids, the median of 5 runs each"
printf "%-22s %9s %9s %11s\n" case default 3.7 difference
median_rss_kib() {
  local name=$1; shift
  for _ in 1 2 3 4 5; do peak_rss_kib "$name" "$@"; done | sort -n | sed -n 3p
}
for name in boxes-10x10x10 boxes-50x50x50 boxes-100x100x100; do
  standard=$(median_rss_kib "$name")
  current=$(median_rss_kib "$name" --language=3.7)
  awk -v name="$name" -v standard="$standard" -v current="$current" 'BEGIN {
    difference = (current - standard) / 1024
    printf "%-22s %9.2f %9.2f %11.2f (%s)\n", name, standard / 1024, current / 1024, difference,
      (difference <= 1 && difference >= -1) ? "within 1 MiB" : "NOT within 1 MiB"
  }'
done

paired_runs
paired_language_runs
