#!/usr/bin/env bash
# Runs the libFuzzer programs of a fuzzing build, one after another or FUZZ_JOBS at a time:
#
#   fuzz/run.sh BUILD_DIR SECONDS JOBS [HARNESS...]     (make fuzz calls it; no HARNESS = all)
#
# Each harness NAME grows its corpus in BUILD_DIR/corpus/NAME, seeded read-only from
# fuzz/corpus/NAME, writes what breaks it to BUILD_DIR/crashes/NAME/ and its log to
# BUILD_DIR/logs/NAME.log. A crash does not stop the run (fork mode keeps going), so one bad
# input does not hide the next. A crash worth keeping goes to fuzz/crashes/NAME/ by hand.
set -euo pipefail

build=$1 seconds=$2 jobs=$3
shift 3
source_dir=$(cd "$(dirname "$0")" && pwd)
table="$build/fuzz/harnesses.txt"
[ -f "$table" ] || { echo "error: $table is missing: configure with the fuzz preset first" >&2; exit 1; }

wanted=("$@")
selected=()
while read -r name max_len dict; do
  [ -n "$name" ] || continue
  if [ ${#wanted[@]} -eq 0 ] || [[ " ${wanted[*]} " == *" $name "* ]]; then selected+=("$name $max_len $dict"); fi
done <"$table"
[ ${#selected[@]} -gt 0 ] || { echo "error: no harness named ${wanted[*]}; there are: $(cut -d' ' -f1 "$table" | tr '\n' ' ')" >&2; exit 1; }

# Scratch files (the settings store, scene files) go to a RAM disk when there is one: the store
# syncs every write. A crashing input ends its process before it can tidy up, so each harness
# gets a folder of its own that goes when the run is over.
scratch_root=${TMPDIR:-/tmp}
if [ -d /dev/shm ] && [ -w /dev/shm ]; then scratch_root=/dev/shm; fi

run_one() {
  local name=$1 max_len=$2 dict=$3
  local corpus="$build/corpus/$name" crashes="$build/crashes/$name" log="$build/logs/$name.log"
  mkdir -p "$corpus" "$crashes" "$build/logs"
  local scratch
  scratch=$(mktemp -d "$scratch_root/lh-fuzz-run-$name-XXXXXX")
  local words=()
  [ "$dict" = "-" ] || words=(-dict="$dict")
  # -close_fd_mask=3: the game's own warnings would drown the fuzzer's lines (its reports still show).
  TMPDIR="$scratch" "$build/fuzz/fuzz_$name" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=3 \
    -print_final_stats=1 -artifact_prefix="$crashes/" "${words[@]}" "$corpus" "$source_dir/corpus/$name" >"$log" 2>&1 || true
  rm -rf "$scratch"
  local last found
  last=$(grep -E '^#[0-9]+: cov: ' "$log" | tail -n 1 || true)
  found=$(find "$crashes" -type f | wc -l)
  if [ -z "$last" ]; then
    printf '%-14s no progress line: see %s\n' "$name" "$log"
  else
    echo "$last" | awk -v name="$name" -v found="$found" -v dir="$crashes" -f "$source_dir/summary.awk"
  fi
}
export -f run_one
export build seconds source_dir scratch_root

echo "fuzzing ${#selected[@]} harness(es) for ${seconds}s each, $jobs at a time; logs in $build/logs"
printf '%s\n' "${selected[@]}" | xargs -P "$jobs" -L 1 bash -c 'run_one "$0" "$1" "$2"'
