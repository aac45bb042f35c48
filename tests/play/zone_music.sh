#!/bin/bash
# Records the game's sound output with SDL's disk audio driver while the cat hops from block 0,
# inside the cave home's audio zone, onto block 1, inside the path's, and checks that the music
# changed from the home track to the path track (zone_music_check.py names the recorded samples
# and the track samples they match).
# A hop carries the camera's follower a block on at once and the path's zone begins a few
# centimetres past block 0, so one hop is enough. Nothing read-only tells which lane block 1's
# platform is in, so the script presses Right once the intro is over (it lasts 4 s of real
# time; keys are refused before); a hop onto an empty block ends the run, and the death page
# pauses the music, so that attempt is played again from the start, up to four times.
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
game=
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; wait 2>/dev/null' EXIT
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
for attempt in 1 2 3 4; do
  rm -rf "$work" && mkdir -p "$work"
  log=$work/game.log
  raw=$work/output.raw
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$raw \
    "$exe" --start-run --frames 100000 --data-dir "$work/data" >"$log" 2>&1 &
  game=$!
  wait_for "Audio output: disk, " 60
  rate=$(sed -n 's/.*Audio output: disk, \([0-9]*\) Hz.*/\1/p' "$log" | head -n 1)
  wait_for "Run hook: --start-run sends ON_START" 30
  window=$(xdotool search --sync --name '^Cave Paws$' | head -n 1)
  [ -n "$window" ] || fail "no window named Cave Paws"
  xdotool windowfocus --sync "$window" || fail "the window takes no focus"
  # The home track plays meanwhile.
  sleep 5
  xdotool key --window "$window" --clearmodifiers Right
  # Long enough for the landing, the path track's fade-in and several half seconds of it.
  sleep 6
  kill "$game"
  wait "$game" 2>/dev/null
  game=
  if grep -qF "[Error] Falling" "$log"; then
    echo "attempt $attempt: block 1 had no platform in the right lane; again"
    continue
  fi
  python3 "$here/zone_music_check.py" "$raw" "$rate" 2 "$music/Home_Zone.wav" "$music/Path_Zone.wav"
  exit $?
done
fail "every attempt's hop fell"
