#!/usr/bin/env bash
# Plays a run in the real window with real X key presses: the test hook --start-run leaves the
# cave, then the left and right arrow keys take turns until a move lands the cat beside the path
# and the landing check logs its fall. Only a key that reached the cat can make that line: without
# moves the run ends by stamina, which logs no landing. Waits on log lines, each with a deadline.
#   tests/play/lane_keys.sh EXE WORK [SHOTS]   (SHOTS: a folder for a screenshot after each key)
set -u
exe=$1
work=$2
shots=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/play_common.sh"
need_display
rm -rf "$work" && mkdir -p "$work"
log=$work/game.log
"$exe" --start-run --seed 7 --frames 100000 --data-dir "$work/data" >"$log" 2>&1 &
game=$!
falling='[Error] Falling (Cat)'
# The whole screen after a key, kept only when a folder for it is given: pictures for a person to
# look at, as two of them in a row may well be the same.
screen_shot() {
  [ -n "$shots" ] && import -window root "$shots/$1.png"
}

wait_for '[Info] Scene "Game" loaded' 1 60
wait_for '[Info] Run hook: --start-run sends ON_START (RunHooks)' 1 30
find_window

# Taps are refused during the intro; afterwards each key moves the cat one block.
keys=(Right Right Left Right Left Left)
for ((i = 0; i < 400; i++)); do
  [ "$(lines_of "$falling")" -gt 0 ] && break
  kill -0 "$game" 2>/dev/null || fail "the game ended while the keys were pressed"
  key "${keys[i % ${#keys[@]}]}"
  screen_shot "key$i"
  sleep 0.15
done
wait_for "$falling" 1 5
screen_shot fall
grep -q "^\[Exception\]" "$log" && fail "the run logged an exception"
echo "after $i key presses the keys had moved the cat beside the path"
