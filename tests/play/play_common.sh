# The helpers every play test shares, sourced by tests/play/*.sh: the display they need, the game
# started in the background and waited on through its log and its read-only reports ("--ui-points",
# ui-points.txt; "--path-ahead", path-ahead.txt, both in the data folder), real X clicks and keys on
# its window, checked screenshots, and the game stopped on the way out. Every wait polls with a
# deadline, as under the sanitizer build on a busy machine the game may draw only a few frames a
# second.
# The sourcing script sets: log (the game's log), data (its data folder), and for shots the folder
# shots; it may set step (named in a failure) and define fail_details (shown before the log).
# Launching the game in the background sets game; finding its window sets window.

game=""
window=""

# Ends the test: what failed, where, and the game's log. On stderr, so a failure inside a $(...)
# is still shown.
fail() {
  {
    echo "FAIL${step:+ ($step)}: $1"
    declare -F fail_details >/dev/null && fail_details
    echo "---- game log (${log:-none}) ----"
    cat "${log:-/dev/null}"
  } >&2
  exit 1
}

# Stops the game if it still runs and waits for it, so that no window outlives the test.
stop_game() {
  [ -n "$game" ] || return 0
  kill "$game" 2>/dev/null
  wait "$game" 2>/dev/null
  game=""
}
trap stop_game EXIT

# ---- the display ----

# A test without any display is skipped, as CTest's skip code says.
need_display() {
  if [ -z "${DISPLAY:-}" ]; then
    echo "no display: skipped"
    exit 77
  fi
}
# The 540x960 window needs a screen taller than xvfb-run's default, so the script runs again on an
# X server of its own; pass the script's arguments.
on_tall_screen() {
  [ -n "${PLAY_TALL_SCREEN:-}" ] && return 0
  PLAY_TALL_SCREEN=1 exec xvfb-run -a -s "-screen 0 1200x2000x24" bash "$0" "$@"
}

# ---- waiting on the game ----

# Polls the log until the whole line shows for the count-th time.
wait_for() {
  local text=$1 count=$2 seconds=$3 tries
  for ((tries = seconds * 10; tries > 0; tries--)); do
    [ "$(grep -cxF -- "$text" "$log")" -ge "$count" ] && return 0
    kill -0 "$game" 2>/dev/null || fail "the game ended before \"$text\" (#$count)"
    sleep 0.1
  done
  fail "no \"$text\" (#$count) within ${seconds}s"
}
lines_of() { grep -cxF -- "$1" "$log"; }
# Polls the log until a line matches the extended regular expression; prints the first such line.
wait_for_match() {
  local pattern=$1 seconds=$2 tries line
  for ((tries = seconds * 10; tries > 0; tries--)); do
    line=$(grep -m 1 -E -- "$pattern" "$log") && { echo "$line"; return 0; }
    kill -0 "$game" 2>/dev/null || fail "the game ended before a line like $pattern"
    sleep 0.1
  done
  fail "no line like $pattern within ${seconds}s"
}

ui_points_hook='[Info] Test hook: --ui-points lists the buttons in ui-points.txt (UIPoints)'
path_ahead_hook='[Info] Test hook: --path-ahead lists the path ahead in path-ahead.txt (PathAhead)'
# Once the game's window exists: the window, found by its title and given the focus.
find_window() {
  window=$(xdotool search --sync --name '^Cave Paws$' | head -n 1)
  [ -n "$window" ] || fail "no window named Cave Paws"
  xdotool windowfocus --sync "$window" || fail "the window takes no focus"
}
# Waits for the scene to load (within the seconds given), for the cave home page and for each test
# hook line given, then finds the window.
wait_for_cave() {
  local seconds=$1 hook
  shift
  wait_for '[Info] Scene "Game" loaded' 1 "$seconds"
  wait_for '[Info] Home page: Cave (Cave)' 1 30
  for hook in "$@"; do
    wait_for "$hook" 1 30
  done
  find_window
}

# ---- the listed controls, and real input on them ----

# The centre of a listed control, "X Y", once the list shows it.
point_of() {
  local document=$1 name=$2 line="" tries
  for ((tries = 300; tries > 0; tries--)); do
    line=$(awk -v d="$document" -v n="$name" '$1 == d && $2 == n { print $3, $4; exit }' "$data/ui-points.txt" 2>/dev/null)
    [ -n "$line" ] && break
    kill -0 "$game" 2>/dev/null || fail "the game ended before $document listed $name"
    sleep 0.1
  done
  [ -n "$line" ] || fail "$document never listed $name"
  echo "$line"
}
# Clicks a control of a document ("HomeUI", "OverlayUI") where the game lists it, once it does: the
# list follows the page that was just entered within a frame.
click() {
  local at
  at=$(point_of "$1" "$2") || exit 1
  # A move first, so the game sees the pointer arrive where the press happens.
  xdotool mousemove --window "$window" $at || fail "the pointer cannot move to $2"
  sleep 0.2
  xdotool click --window "$window" 1 || fail "no click on $2"
}
key() { xdotool key --window "$window" --clearmodifiers "$1" || fail "no key $1"; }

# The picture of the window once the step has been drawn: neither blank nor the last picture. The
# window may still be drawing its first frames (or fading in), so the picture is taken again until
# it holds, within a deadline. During a run the picture is taken at once (SETTLE 0), as stamina
# drains while the test looks.
#   shot NAME [SETTLE]   (SETTLE: seconds to wait first, 1 unless given)
previous=""
shot() {
  local file=$shots/$1.png spread differing fault tries
  sleep "${2:-1}"
  for ((tries = 50; tries > 0; tries--)); do
    import -window "$window" "$file" || fail "no screenshot $1"
    spread=$(identify -format '%[fx:standard_deviation]' "$file") || fail "screenshot $1 unreadable"
    fault=""
    if ! awk -v s="$spread" 'BEGIN { exit !(s > 0.01) }'; then
      fault="is blank (deviation $spread)"
    elif [ -n "$previous" ]; then
      differing=$(compare -metric AE "$previous" "$file" null: 2>&1 >/dev/null)
      [ "${differing%%.*}" -gt 0 ] 2>/dev/null || fault="shows the same picture as $(basename "$previous")"
    fi
    [ -z "$fault" ] && break
    kill -0 "$game" 2>/dev/null || fail "the game ended before screenshot $1"
    sleep 0.2
  done
  [ -z "$fault" ] || fail "screenshot $1 $fault"
  previous=$file
}

# ---- the path, as the cat sees it ----

# Sets cat_block, cat_lane and cat_state from the report's first line, "cat BLOCK LANE STATE".
read_cat() {
  local line
  line=$(head -n 1 "$data/path-ahead.txt" 2>/dev/null)
  read -r _ cat_block cat_lane cat_state <<<"$line"
  [ -n "${cat_state:-}" ]
}
# Waits until the cat is in the state (at the block, when one is given).
wait_cat() {
  local state=$1 block=$2 seconds=$3 tries
  for ((tries = seconds * 50; tries > 0; tries--)); do
    if read_cat && [ "$cat_state" = "$state" ] && { [ -z "$block" ] || [ "$cat_block" = "$block" ]; }; then
      return 0
    fi
    kill -0 "$game" 2>/dev/null || fail "the game ended while the cat was awaited ($state $block)"
    sleep 0.02
  done
  fail "the cat was not $state at block ${block:-any} within ${seconds}s: $(tr '\n' '|' <"$data/path-ahead.txt")"
}
# The lane ("left" or "right") of a block ahead, empty when the report does not show it.
lane_of() { awk -v b="$1" '$1 == "block" && $2 == b { print $3; exit }' "$data/path-ahead.txt"; }
