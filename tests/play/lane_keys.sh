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
if [ -z "${DISPLAY:-}" ]; then
  echo "no display: skipped"
  exit 77
fi
rm -rf "$work" && mkdir -p "$work"
log=$work/game.log
"$exe" --start-run --seed 7 --frames 100000 --data-dir "$work/data" >"$log" 2>&1 &
game=$!
trap 'kill "$game" 2>/dev/null; wait "$game" 2>/dev/null' EXIT

fail() {
  echo "FAIL: $1"
  echo "---- game log ----"
  cat "$log"
  exit 1
}
# Polls the log until the line shows, the game ends or the deadline passes.
wait_for() {
  local text=$1 seconds=$2 tries
  for ((tries = seconds * 10; tries > 0; tries--)); do
    grep -qF -- "$text" "$log" && return 0
    kill -0 "$game" 2>/dev/null || fail "the game ended before \"$text\""
    sleep 0.1
  done
  fail "no \"$text\" within ${seconds}s"
}
shot() {
  [ -n "$shots" ] && import -window root "$shots/$1.png"
}

wait_for 'Scene "Game" loaded' 60
wait_for "Run hook: --start-run sends ON_START" 30
window=$(xdotool search --sync --name '^Cave Paws$' | head -n 1)
[ -n "$window" ] || fail "no window named Cave Paws"
xdotool windowfocus --sync "$window" || fail "the window takes no focus"

# Taps are refused during the intro; afterwards each key moves the cat one block.
keys=(Right Right Left Right Left Left)
for ((i = 0; i < 400; i++)); do
  grep -qF "[Error] Falling" "$log" && break
  kill -0 "$game" 2>/dev/null || fail "the game ended while the keys were pressed"
  xdotool key --window "$window" --clearmodifiers "${keys[i % ${#keys[@]}]}"
  shot "key$i"
  sleep 0.15
done
wait_for "[Error] Falling" 5
shot fall
grep -q "^\[Exception\]" "$log" && fail "the run logged an exception"
echo "after $i key presses the keys had moved the cat beside the path"
