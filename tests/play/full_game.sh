#!/usr/bin/env bash
# The whole game played through its window with real X input, from a fresh data folder, over three
# starts on that folder:
#   1. the first start shows the cave with 0 coins;
#   2. a run of at least 100 blocks on the arrow keys, then a step into a gap on purpose;
#   3. the death page: Continue through the advert stand-in (its countdown, then the reward), the
#      run goes on from the same block; a second death offers no Continue; Try again starts at
#      block 0; Go home keeps the runs' coins; the window is closed as a window manager closes it;
#   4. a second start, with coins given through the progress file (the runs' coins do not reach a
#      shop's prices): the shop buys a head part, the customization menu puts it on; the shop buys,
#      places and upgrades a decoration;
#   5. portrait mode: the poses switched both ways (the pose label follows), a photo: exactly one
#      PNG in the pictures folder's "Cave Paws" album, the one the log names;
#   6. the settings: Russian texts through the general tab's dropdown, the music volume dragged
#      down, "left" bound to J in the controls tab and used in a run, the lowest graphics quality;
#      the credits page from the pause page, its tabs, and back;
#   7. quit through the pause page (home), close the window; the third start finds the coins, the
#      worn part, the decoration and its level, the language, the volume and the binding.
# Every move is chosen from what a player sees: the read-only "--path-ahead" report (the cat's block
# and the lane of each block ahead, path-ahead.txt); every click lands on a control where the game
# lists it, and a label is read where the game lists its text ("--ui-points", ui-points.txt). HOME
# and XDG_CONFIG_HOME point into WORK, so the photos go to WORK/home/Pictures. Every step waits for a log line or a report line, each
# with a deadline; a screenshot of each step is kept in WORK/shots and must be neither blank nor
# the same picture as the one before. Saved files are read decrypted (DECRYPT, the salt of CONFIG).
# CTest runs the cave-paws of its own build folder (the sanitizer build under `make test`).
#   tests/play/full_game.sh EXE WORK DECRYPT CONFIG
set -u
exe=$1
work=$2
decrypt=$3
config=$4
here=$(cd "$(dirname "$0")" && pwd)
source "$here/play_common.sh"
need_display
on_tall_screen "$@"
rm -rf "$work" && mkdir -p "$work/shots" "$work/home"
data=$work/data
shots=$work/shots
album="$work/home/Pictures/Cave Paws"
salt=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["saveSalt"])' "$config") || exit 1
# The Continue needs an advert, which needs a network: the stand-in reports one.
export CAVE_PAWS_ADVERTS=online
# The gallery grants its permission as a desktop does.
unset CAVE_PAWS_GALLERY
log=/dev/null
step="start"

# ---- the listed controls (the shared helpers are in play_common.sh) ----

listed() { awk -v d="$1" -v n="$2" '$1 == d && $2 == n { found = 1 } END { exit !found }' "$data/ui-points.txt"; }
# The text of a listed label: what follows its point.
text_of() {
  awk -v d="$1" -v n="$2" '$1 == d && $2 == n { $1 = $2 = $3 = $4 = ""; sub(/^ +/, ""); print; exit }' "$data/ui-points.txt"
}
# Waits until a listed label shows the text.
wait_text() {
  local document=$1 name=$2 expected=$3 tries text=""
  for ((tries = 100; tries > 0; tries--)); do
    text=$(text_of "$document" "$name")
    [ "$text" = "$expected" ] && return 0
    kill -0 "$game" 2>/dev/null || fail "the game ended before $name read \"$expected\""
    sleep 0.1
  done
  fail "$name reads \"$text\", not \"$expected\""
}
# Drags a slider's knob, which sits at its centre at the default value, by dx pixels.
drag() {
  local at x y
  at=$(point_of "$1" "$2") || exit 1
  read -r x y <<<"$at"
  xdotool mousemove --window "$window" "$x" "$y" && sleep 0.2 && xdotool mousedown 1 &&
    for dx in $(seq -10 -10 "$3"); do
      xdotool mousemove --window "$window" $((x + dx)) "$y"
      sleep 0.05
    done &&
    xdotool mouseup 1 || fail "no drag on $2"
}

# ---- the path, as the cat sees it ----

left_key=Left
# One move onto the next block (onto the gap beside it when "gap" is asked); moves has the count.
moves=0
move() {
  local next lane want
  wait_cat ready "" 30
  next=$((cat_block + 1))
  lane=$(lane_of "$next")
  [ -n "$lane" ] || fail "the report shows no block $next ahead"
  want=$lane
  [ "${1:-}" = gap ] && { [ "$lane" = left ] && want=right || want=left; }
  if [ "$want" = left ]; then key "$left_key"; else key Right; fi
  # The block number counts on as the move begins.
  local tries
  for ((tries = 500; tries > 0; tries--)); do
    read_cat && [ "$cat_block" = "$next" ] && break
    kill -0 "$game" 2>/dev/null || fail "the game ended during a move"
    sleep 0.02
  done
  [ "$cat_block" = "$next" ] || fail "the key for block $next ($want) did not move the cat"
  moves=$((moves + 1))
}

# ---- the game's starts ----

launch() {
  log=$work/$1.log
  HOME=$work/home XDG_CONFIG_HOME=$work/home/.config "$exe" --ui-points --path-ahead --window 540x960 --data-dir "$data" >"$log" 2>&1 &
  game=$!
  wait_for_cave 120 "$ui_points_hook" "$path_ahead_hook"
}
# Closes the window as a window manager's close button does; the game must stop cleanly.
close_window() {
  python3 "$here/close_window.py" "$window" || fail "the close request was not sent"
  local tries
  for ((tries = 300; tries > 0; tries--)); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game" 2>/dev/null && fail "the game did not stop after its window was closed"
  wait "$game"
  local status=$?
  game=""
  [ "$status" = 0 ] || fail "the game exited with $status after its window was closed"
  grep -q '^\[Info\] Cave Paws stopped after [0-9]* frames$' "$log" || fail "the game did not stop cleanly"
  no_faults
}
# Lines no play-through may write: exceptions, and faults of saving or loading.
no_faults() {
  grep -E '^\[Exception\]|^\[Error\] (Error saving|Error restoring|Error loading)' "$log" &&
    fail "the game logged a fault"
  return 0
}
progress() { "$decrypt" "$salt" "$data/progress_0.data" || fail "the progress file does not decrypt"; }
settings() { "$decrypt" "$salt" "$data/settings.data" || fail "the settings file does not decrypt"; }
# Reads a member of saved JSON (stdin) by a Python subscript such as '["PlayerData"]["coins"]'.
member() { python3 -c "import json, sys; print(json.dumps(json.load(sys.stdin)$1))" || fail "no member $1"; }
# Waits until a member of the settings file reads as expected (changes are stored at once).
wait_setting() {
  local path=$1 expected=$2 tries value=""
  for ((tries = 100; tries > 0; tries--)); do
    value=$(settings | member "$path" 2>/dev/null)
    [ "$value" = "$expected" ] && return 0
    sleep 0.1
  done
  fail "the settings hold $path = $value, not $expected"
}

source "$here/full_game_steps.sh"

step="1 first start"
first_start
step="2 a run of 100 blocks"
long_run
step="3 death, continue, restart, home"
deaths_and_home
step="4 the shop"
shop
step="5 portrait"
portrait_photo
step="6 settings"
settings_page
step="6 credits"
credits_page
step="6 a run on the new key"
run_on_new_key
step="7 quit and restart"
quit_and_check
echo "played $moves moves; screenshots in $shots"
