#!/bin/sh
# Screenshots of the house from fixed places, a few at a time, under a virtual display.
#   scripts/house_views.sh OUTDIR PREFIX [extra lockedhouse options...]
# writes OUTDIR/PREFIX_VIEW.png for each view below; the game binary is LOCKEDHOUSE if set.
# The player is put at each place once the first morning has handed him control.
set -eu
if [ $# -lt 2 ]; then
  echo "usage: $0 OUTDIR PREFIX [options...]" >&2
  exit 2
fi
out=$1 prefix=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/lockedhouse-views-XXXXXX")
trap 'rm -rf "$work"' EXIT
# name, the player's position (the capsule's middle), his heading in degrees
views="bedroom 8.5,5.03,1.5 -40
hall 15,1.43,1.2 0
kitchen 21.5,1.43,1.5 45
stairhall 11.5,1.43,11 45
library 8.5,1.43,11.5 -45
cellar 15,-2.17,1.5 0
prison 8.5,-2.17,1.5 -45
attic 11,8.63,18 150
yard 15,1.43,27 180"
echo "$views" | {
while read -r name pos yaw; do
  printf '24.0 set Player/Transform.position=[%s]\n24.0 set Player/Transform.rotation=[0,%s,0]\n' "$pos" "$yaw" \
    > "$work/$name.txt"
  "$here/screenshot.sh" Scene 25.5 "$out/${prefix}_$name.png" --script "$work/$name.txt" "$@" \
    > "$work/$name.log" 2>&1 &
  # At most three games at once: each draws with several threads.
  while [ "$(jobs -p | wc -l)" -ge 3 ]; do sleep 1; done
done
wait
}
