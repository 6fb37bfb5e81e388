#!/usr/bin/env bash
# Times the whole jobs a user waits for as cold numvex-cli processes over the real draw history, with
# hyperfine, and prints one "job median_s peak_MB" line each; the numpy reference of the filter job is
# timed in the same run.
#   bench/whole_jobs.sh [CLI] [HISTORY_CSV] [RUNS]
# Defaults: build/numvex-cli, ../shared/data/draws-6aus49.csv beside the repository, 5 runs. When the
# window's timer (bench/window_start_close beside the CLI) is built, the window's start until the full
# list is shown and idle, and its close, are timed too (offscreen).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cli=$(realpath "${1:-$here/../build/numvex-cli}")
history=$(realpath "${2:-$here/../../shared/data/draws-6aus49.csv}")
runs=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data"
"$cli" --data-dir "$data" import-csv "$history" >/dev/null
"$cli" --data-dir "$data" gen --out "$work/full.lcv" >/dev/null

# Peak resident memory of one run, in MB.
peak_mb() {
  /usr/bin/time -f '%M' -o "$work/rss" "$@" >/dev/null 2>&1 || true
  echo $(($(tail -1 "$work/rss") / 1024))
}

# job name, then the command line (one string for hyperfine).
time_job() {
  local name=$1 command=$2
  hyperfine --style none --warmup 1 --runs "$runs" --export-json "$work/result.json" "$command" >/dev/null
  local median
  median=$(python3 -c 'import json,sys; print("%.3f" % json.load(open(sys.argv[1]))["results"][0]["median"])' \
    "$work/result.json")
  # shellcheck disable=SC2086
  printf '%-28s %8s s %6s MB\n' "$name" "$median" "$(peak_mb $command)"
}

c="$cli --data-dir $data"
time_job "filter EVEN 3:3" "$c filter --keep EVEN 3:3"
if /usr/bin/python3 -c 'import numpy' 2>/dev/null; then
  time_job "  numpy reference" "/usr/bin/python3 $here/numpy_filter_even.py"
else
  echo "  numpy reference: python3-numpy is not installed (scripts/install-deps.sh)"
fi
time_job "gen" "$c gen"
time_job "gen --out (full set .lcv)" "$c gen --out $work/out.lcv"
time_job "filter --in (full set .lcv)" "$c filter --in $work/full.lcv --keep EVEN 3:3"
time_job "prefetch --all --force" "$c prefetch --all --force"
time_job "sums" "$c sums"
time_job "repeats (whole archive)" "$c repeats --len 6000 --deep 6000"

window=$(dirname "$cli")/bench/window_start_close
if [ -x "$window" ]; then
  printf '[TFormMain]\nFirstRun=0\n' >"$data/Numvex_6aus49.frm"
  QT_QPA_PLATFORM=offscreen "$window" "$data" >/dev/null 2>&1 || true  # the first start writes the layout
  for ((i = 0; i < runs; i++)); do QT_QPA_PLATFORM=offscreen "$window" "$data" 2>/dev/null; done >"$work/window"
  median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) / 1000}'; }
  printf '%-28s %8s s\n' "window start until idle" "$(cut -d' ' -f1 "$work/window" | median)"
  printf '%-28s %8s s\n' "window close" "$(cut -d' ' -f2 "$work/window" | median)"
fi
