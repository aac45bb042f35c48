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
if [ -z "${DISPLAY:-}" ]; then
  echo "no display: skipped"
  exit 77
fi
# The window (540x960) needs a screen taller than xvfb-run's default.
if [ -z "${ZONE_MUSIC_SCREEN:-}" ]; then
  ZONE_MUSIC_SCREEN=1 exec xvfb-run -a -s "-screen 0 1200x2000x24" bash "$0" "$@"
fi
rm -rf "$work" && mkdir -p "$work"
log=$work/game.log
raw=$work/output.raw
heard=$work/heard.txt
data=$work/data
game=
checker=
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; [ -n "$checker" ] && kill "$checker" 2>/dev/null; wait 2>/dev/null' EXIT
fail() {
  echo "FAIL: $1"
  echo "---- what the checker heard ----"
  cat "$heard" 2>/dev/null
  echo "---- game log ----"
  cat "$log"
  exit 1
}
# Polls the log until a line matches the pattern (grep -E), the game ends or the deadline passes.
wait_for() {
  local tries
  for ((tries = $2 * 10; tries > 0; tries--)); do
    grep -qE -- "$1" "$log" && return 0
    kill -0 "$game" 2>/dev/null || fail "the game ended before a line like $1"
    sleep 0.1
  done
  fail "no line like $1 within $2 s"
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
# Sets cat_block and cat_state from the report's first line, "cat BLOCK LANE STATE".
read_cat() {
  local line
  line=$(head -n 1 "$data/path-ahead.txt" 2>/dev/null)
  read -r _ cat_block _ cat_state <<<"$line"
  [ -n "${cat_state:-}" ]
}
wait_cat() {
  local state=$1 block=$2 seconds=$3 tries
  for ((tries = seconds * 50; tries > 0; tries--)); do
    read_cat && [ "$cat_state" = "$state" ] && [ "$cat_block" = "$block" ] && return 0
    kill -0 "$game" 2>/dev/null || fail "the game ended while the cat was awaited ($state at $block)"
    sleep 0.02
  done
  fail "the cat was not $state at block $block within $seconds s: $(tr '\n' '|' <"$data/path-ahead.txt")"
}
lane_of() { awk -v b="$1" '$1 == "block" && $2 == b { print $3; exit }' "$data/path-ahead.txt"; }
# The centre of a listed control, "X Y", once the list shows it.
point_of() {
  local line="" tries
  for ((tries = 300; tries > 0; tries--)); do
    line=$(awk -v d="$1" -v n="$2" '$1 == d && $2 == n { print $3, $4; exit }' "$data/ui-points.txt" 2>/dev/null)
    [ -n "$line" ] && break
    kill -0 "$game" 2>/dev/null || fail "the game ended before $1 listed $2"
    sleep 0.1
  done
  [ -n "$line" ] || fail "$1 never listed $2"
  echo "$line"
}
# Where the recording is now, in seconds of sound (two channels of 32-bit samples).
recorded() { awk -v b="$(stat -c %s "$raw" 2>/dev/null || echo 0)" -v r="$rate" 'BEGIN { printf "%.2f", b / (r * 8) }'; }

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$raw \
  "$exe" --ui-points --path-ahead --window 540x960 --data-dir "$data" >"$log" 2>&1 &
game=$!
wait_for '^\[Info\] Audio output: disk, [0-9]+ Hz$' 60
rate=$(sed -n 's/^\[Info\] Audio output: disk, \([0-9]*\) Hz$/\1/p' "$log" | head -n 1)
python3 "$here/zone_music_check.py" --follow "$game" "$raw" "$rate" 2 \
  "$music/Home_Zone.wav" "$music/Path_Zone.wav" >"$heard" 2>&1 &
checker=$!
wait_for '^\[Info\] Scene "Game" loaded$' 120
wait_for '^\[Info\] Home page: Cave \(Cave\)$' 30
wait_for '^\[Info\] Test hook: --path-ahead lists the path ahead in path-ahead.txt \(PathAhead\)$' 30
wait_for '^\[Info\] Test hook: --ui-points lists the buttons in ui-points.txt \(UIPoints\)$' 30
window=$(xdotool search --sync --name '^Cave Paws$' | head -n 1)
[ -n "$window" ] || fail "no window named Cave Paws"
xdotool windowfocus --sync "$window" || fail "the window takes no focus"
wait_heard Home_Zone.wav 60
start=$(point_of HomeUI startButton) || exit 1
echo "the home track plays; the start button is clicked at $(recorded) s of the recording"
# A move first, so the game sees the pointer arrive where the press happens.
xdotool mousemove --window "$window" $start || fail "the pointer cannot move to the start button"
sleep 0.2
xdotool click --window "$window" 1 || fail "no click on the start button"
wait_for '^\[Info\] Home page: Game \(Game\)$' 30
wait_cat ready 0 60
lane=$(lane_of 1)
case $lane in
  left) key=Left ;;
  right) key=Right ;;
  *) fail "the report shows no block 1: $(tr '\n' '|' <"$data/path-ahead.txt")" ;;
esac
echo "the cat takes keys; block 1's platform is on the $lane: $key at $(recorded) s of the recording"
xdotool key --window "$window" --clearmodifiers "$key" || fail "no key $key"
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
kill "$game"
wait "$game" 2>/dev/null
game=
cat "$heard"
[ "$status" = 0 ] || fail "the checker found the tracks out of order"
