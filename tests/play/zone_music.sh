#!/bin/bash
# Records the game's sound output with SDL's disk audio driver while the cat hops from block 0,
# inside the cave home's audio zone, onto block 1, inside the path's, and checks that the music
# changed from the home track to the path track: zone_music_check.py follows the recording as it
# grows, names the recorded samples it checked and the track samples they match, and says
# "now hearing TRACK" once a track plays.
# The home track is heard in the cave, before the start button is clicked: the run's stamina
# lasts about ten seconds without moves, and the intro's sounds cover the music now and then.
# A hop carries the camera's follower a block on at once and the path's zone begins a few
# centimetres past block 0, so one hop is enough. The read-only "--path-ahead" report
# (path-ahead.txt) tells when the cat takes keys (the intro refuses them) and which lane block 1's
# platform is in; "--ui-points" says where the start button is. Every step waits on a log line,
# a report line or a line of the checker, each with a deadline, as under the sanitizer build on a
# busy machine the game may draw only a few frames a second.
# usage: zone_music.sh CAVE_PAWS_EXE WORK_FOLDER   (needs a display, e.g. under xvfb-run -a)
set -u
exe=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
music=$(cd "$here/../../content/assets/Audio/Music" && pwd)
source "$here/play_common.sh"
need_display
on_tall_screen "$@"
rm -rf "$work" && mkdir -p "$work"
log=$work/game.log
raw=$work/output.raw
heard=$work/heard.txt
data=$work/data
checker=
trap 'stop_game; [ -n "$checker" ] && kill "$checker" 2>/dev/null; wait 2>/dev/null' EXIT
fail_details() {
  echo "---- what the checker heard ----"
  cat "$heard" 2>/dev/null
}
# Polls the checker's lines until it says it hears the track.
wait_heard() {
  local tries
  for ((tries = $2 * 10; tries > 0; tries--)); do
    grep -qxF -- "now hearing $1" "$heard" && return 0
    kill -0 "$game" 2>/dev/null || fail "the game ended before $1 was heard"
    kill -0 "$checker" 2>/dev/null || fail "the checker ended before $1 was heard"
    sleep 0.1
  done
  fail "$1 not heard within $2 s"
}
# Where the recording is now, in seconds of sound (two channels of 32-bit samples).
recorded() { awk -v b="$(stat -c %s "$raw" 2>/dev/null || echo 0)" -v r="$rate" 'BEGIN { printf "%.2f", b / (r * 8) }'; }

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$raw \
  "$exe" --ui-points --path-ahead --window 540x960 --data-dir "$data" >"$log" 2>&1 &
game=$!
output=$(wait_for_match '^\[Info\] Audio output: disk, [0-9]+ Hz$' 60) || exit 1
rate=$(sed -n 's/^\[Info\] Audio output: disk, \([0-9]*\) Hz$/\1/p' <<<"$output")
python3 "$here/zone_music_check.py" --follow "$game" "$raw" "$rate" 2 \
  "$music/Home_Zone.wav" "$music/Path_Zone.wav" >"$heard" 2>&1 &
checker=$!
wait_for_cave 120 "$path_ahead_hook" "$ui_points_hook"
wait_heard Home_Zone.wav 60
echo "the home track plays; the start button is clicked at $(recorded) s of the recording"
click HomeUI startButton
wait_for '[Info] Home page: Game (Game)' 1 30
wait_cat ready 0 60
lane=$(lane_of 1)
case $lane in
  left) arrow=Left ;;
  right) arrow=Right ;;
  *) fail "the report shows no block 1: $(tr '\n' '|' <"$data/path-ahead.txt")" ;;
esac
echo "the cat takes keys; block 1's platform is on the $lane: $arrow at $(recorded) s of the recording"
key "$arrow"
wait_cat ready 1 30
echo "the cat stands on block 1 at $(recorded) s of the recording"
wait_heard Path_Zone.wav 30
# Having heard both, the checker ends by itself.
for ((tries = 100; tries > 0; tries--)); do
  kill -0 "$checker" 2>/dev/null || break
  sleep 0.1
done
[ "$tries" -gt 0 ] || fail "the checker did not end after hearing the path track"
wait "$checker"
status=$?
checker=
stop_game
cat "$heard"
[ "$status" = 0 ] || fail "the checker found the tracks out of order"
