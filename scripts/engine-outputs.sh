#!/usr/bin/env bash
# Prints one "label sha256" line per engine output over the real draw history: the statistics of every
# method in two windows (with and without the full-set comparison, sorted and unsorted draws), the
# full-set files, and a few filter chains, under the default configuration and under a changed one.
# Two builds whose outputs agree give the same lines: compare them with diff.
#   scripts/engine-outputs.sh CLI HISTORY_CSV [CODES_FILE]
# CODES_FILE names the methods to evaluate, one code a line (default: every method the CLI lists).
set -euo pipefail
cli=$1
history=$2
codes_file=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

digest() { sha256sum | cut -d' ' -f1; }

# label, then the CLI arguments; a failing run is part of the output (its text and exit code).
record() {
  local label=$1
  shift
  local out rc=0
  out=$("$cli" --data-dir "$data" "$@" 2>&1) || rc=$?
  printf '%s %s %s\n' "$label" "$rc" "$(printf '%s' "$out" | digest)"
}

run_configuration() {
  local name=$1
  data="$work/$name"
  mkdir -p "$data"
  "$cli" --data-dir "$data" import-csv "$history" >/dev/null
  [ -n "${2:-}" ] && printf '%s' "$2" >"$data/Numvex_6aus49.ini"
  if [ -n "$codes_file" ]; then
    codes=$(cat "$codes_file")
  else
    codes=$("$cli" --data-dir "$data" methods | cut -f1)
  fi
  record "$name/methods" methods
  "$cli" --data-dir "$data" prefetch --all --force >/dev/null
  for f in "$data"/Prefetchs/*; do
    printf '%s %s %s\n' "$name/file/$(basename "$f")" 0 "$(digest <"$f")"
  done
  for code in $codes; do
    record "$name/stats/$code/1000" stats "$code" --len 1000
    record "$name/stats/$code/37-200" --offset 37 stats "$code" --len 200
    record "$name/stats/$code/compare-37-200" --compare --offset 37 stats "$code" --len 200
    record "$name/stats/$code/sorted-5-300" --sorted --offset 5 stats "$code" --len 300
  done
  record "$name/filter/even-sums" filter --len 1000 --keep EVEN "2:4|3:3" --remove SUMS "150|151|152"
  record "$name/filter/chain" filter --len 500 --keep CHNC "4|5" --remove DIFM "10|11" \
    --keep SEQS "1|2" --exclude-draws 100 --keep POS1 "1|2|3|4|5|6"
  record "$name/filter/cols" --offset 37 filter --len 300 --remove COLN "3" --keep ROWV "1 x 0|1 x 1|2 x 1" --keep SUME "80|82|84"
  record "$name/filter/missing" filter --len 10 --keep SUMS "5"
}

run_configuration default
run_configuration changed $'[GLOBAL]\nMatrixCols=8\nChannelSize=5\nMatrixSegments=1122334455112233445511223344551122334455112233445\n'
