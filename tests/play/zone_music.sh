#!/bin/bash
# Records the game's sound output with SDL's disk audio driver while the cat leaves the cave
# home's audio zone for the path's, and checks that the music changed from the home track to the
# path track (zone_music_check.py names the recorded samples and the track samples they match).
# usage: zone_music.sh CAVE_PAWS_EXE WORK_FOLDER   (needs a display, e.g. under xvfb-run -a)
set -u
exe=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
music=$here/../../content/assets/Audio/Music
if [ -z "${DISPLAY:-}" ]; then
  echo "no display: skipped"
  exit 77
fi
rm -rf "$work" && mkdir -p "$work"
log=$work/game.log
raw=$work/output.raw
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$raw \
  "$exe" --start-run --seed 7 --frames 100000 --data-dir "$work/data" >"$log" 2>&1 &
game=$!
trap 'kill "$game" 2>/dev/null; wait "$game" 2>/dev/null' EXIT
fail() {
  echo "FAIL: $1"
  cat "$log"
  exit 1
}
wait_for() {
  local tries
  for ((tries = $2 * 10; tries > 0; tries--)); do
    grep -qF -- "$1" "$log" && return 0
    kill -0 "$game" 2>/dev/null || fail "the game ended before \"$1\""
    sleep 0.1
  done
  fail "no \"$1\" within $2 s"
}
wait_for "Audio output: disk, " 60
rate=$(sed -n 's/.*Audio output: disk, \([0-9]*\) Hz.*/\1/p' "$log" | head -n 1)
wait_for "Run hook: --start-run sends ON_START" 30
window=$(xdotool search --sync --name '^Cave Paws$' | head -n 1)
[ -n "$window" ] || fail "no window named Cave Paws"
xdotool windowfocus --sync "$window" || fail "the window takes no focus"
# The home track plays from the start; the cat hops soon, before its platform gives way.
sleep 2.5
# Hops carry the cat (and the camera's follower) onto the path, inside the path's zone; they
# stop when the cat falls, which leaves the follower where it got to.
keys=(Right Right Left Right Left Left)
for ((i = 0; i < 12; i++)); do
  grep -qF "[Error] Falling" "$log" && break
  xdotool key --window "$window" --clearmodifiers "${keys[i % ${#keys[@]}]}"
  sleep 0.15
done
sleep 2
kill "$game"
wait "$game" 2>/dev/null
python3 "$here/zone_music_check.py" "$raw" "$rate" 2 "$music/Home_Zone.wav" "$music/Path_Zone.wav"
