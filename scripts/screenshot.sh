#!/bin/sh
# Takes a screenshot of a scene in the windowed game under a virtual display (Xvfb).
#   scripts/screenshot.sh SCENE SECONDS OUTPUT.png [extra lockedhouse options...]
# The game binary is build/release/app/lockedhouse unless LOCKEDHOUSE names another one.
set -eu
if [ $# -lt 3 ]; then
  echo "usage: $0 SCENE SECONDS OUTPUT.png [options...]" >&2
  exit 2
fi
scene=$1 seconds=$2 output=$3
shift 3
here=$(cd "$(dirname "$0")/.." && pwd)
game=${LOCKEDHOUSE:-$here/build/release/app/lockedhouse}
if [ ! -x "$game" ]; then
  echo "error: $game not found; build first (cmake --build --preset release)" >&2
  exit 1
fi
# A throwaway settings file: a screenshot must not read or change the player's own settings.
settings=$(mktemp "${TMPDIR:-/tmp}/lockedhouse-shot-XXXXXX")
trap 'rm -f "$settings"' EXIT
rm -f "$settings"
exec_status=0
xvfb-run -a -s "-screen 0 1280x720x24" \
  "$game" --scene "$scene" --screenshot "$output" --at "$seconds" --settings "$settings" "$@" || exec_status=$?
exit "$exec_status"
