#!/usr/bin/env bash
# One line per crash file of a fuzzing run: what went wrong and the first frame in our code.
#
#   fuzz/triage.sh BUILD_DIR NAME [FILE...]    (no FILE: every file in BUILD_DIR/crashes/NAME)
#
# Replays each file through BUILD_DIR/fuzz/fuzz_NAME, so the messages the run's closed stderr
# kept from the log show here.
set -uo pipefail

build=$1 name=$2
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
files=("$@")
[ ${#files[@]} -gt 0 ] || mapfile -t files < <(find "$build/crashes/$name" -type f | sort)

for f in "${files[@]}"; do
  out=$(timeout 60 "$build/fuzz/fuzz_$name" -timeout=20 "$f" 2>&1 | tr -d '\000')
  cause=$(grep -m1 -aoE 'harnesses/[a-z_]+\.cpp:[0-9]+: .*|what\(\): .*|runtime error: .*|ERROR: AddressSanitizer: [a-z-]+|ERROR: libFuzzer: [a-z-]+|ALARM: .*|out-of-memory.*' <<<"$out")
  frame=$(grep -aE '^ +#[0-9]+ 0x[0-9a-f]+ in ' <<<"$out" | grep -a "$root/\(engine\|game\)/" | head -n 1 |
          sed -E 's/^ +#[0-9]+ 0x[0-9a-f]+ in //; s|'"$root"'/||')
  printf '%s\t%s\t%s\n' "$(basename "$f")" "${cause:-?}" "${frame:--}"
done
