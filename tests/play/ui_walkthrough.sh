#!/usr/bin/env bash
# Walks the game's own screens in the real window with real X input, from a fresh data folder:
# the cave menu, the customization menu and back, the start button, the HUD of the run, Esc to the
# pause page, its settings button, the settings page's back button, and the resume button. Once
# with the English texts and once with the settings file asking for Russian. Every click goes to
# the centre of a button as the game lists it on screen (the read-only "--ui-points" query, the
# data folder's ui-points.txt); every step waits for the line the scene logs when a page state is
# entered, and a screenshot is kept of each step.
#   tests/play/ui_walkthrough.sh EXE WORK [SIZE]   (SIZE: the window, 540x960 unless given)
# The window needs a screen taller than xvfb-run's default, so the walk runs on an X
# server of its own; without any display at all it is skipped.
set -u
exe=$1
work=$2
if [ -z "${DISPLAY:-}" ]; then
  echo "no display: skipped"
  exit 77
fi
if [ -z "${UI_WALKTHROUGH_SCREEN:-}" ]; then
  UI_WALKTHROUGH_SCREEN=1 exec xvfb-run -a -s "-screen 0 1200x2000x24" bash "$0" "$@"
fi
size=${3:-540x960}
rm -rf "$work" && mkdir -p "$work"

fail() {
  echo "FAIL ($language): $1"
  echo "---- game log ----"
  cat "$log"
  exit 1
}
# Polls the log until the line shows for the count-th time, the game ends or the deadline passes.
wait_for() {
  local text=$1 count=$2 seconds=$3 tries
  for ((tries = seconds * 10; tries > 0; tries--)); do
    [ "$(grep -cxF -- "$text" "$log")" -ge "$count" ] && return 0
    kill -0 "$game" 2>/dev/null || fail "the game ended before \"$text\" (#$count)"
    sleep 0.1
  done
  fail "no \"$text\" (#$count) within ${seconds}s"
}
# Clicks a button of a document ("HomeUI", "OverlayUI") where the game lists it, waiting for the
# list to show it: the list follows the page that was just entered within a frame.
click() {
  local document=$1 name=$2 line="" tries
  for ((tries = 300; tries > 0; tries--)); do
    line=$(grep -m 1 "^$document $name " "$data/ui-points.txt" 2>/dev/null) && break
    kill -0 "$game" 2>/dev/null || fail "the game ended before $document listed $name"
    sleep 0.1
  done
  [ -n "$line" ] || fail "$document never listed $name"
  # A move first, so the game sees the pointer arrive where the press happens.
  xdotool mousemove --window "$window" ${line#"$document $name "} || fail "the pointer cannot move to $name"
  sleep 0.2
  xdotool click --window "$window" 1 || fail "no click on $name"
}
# The picture of the window once the page the log announced has been drawn.
shot() {
  sleep 1
  import -window "$window" "$shots/$1.png" || fail "no screenshot $1"
}

walk() {
  language=$1
  data=$work/$language/data
  shots=$work/$language
  log=$shots/game.log
  mkdir -p "$data"
  # The text language is a player setting; a plain settings file is read like the game's own.
  [ "$language" = en ] || printf '{"HasSettings": true, "Localization": "%s"}' "$language" >"$data/settings.data"
  "$exe" --ui-points --window "$size" --frames 1000000 --data-dir "$data" >"$log" 2>&1 &
  game=$!

  wait_for '[Info] Scene "Game" loaded' 1 90
  wait_for '[Info] Home page: Cave (Cave)' 1 30
  wait_for '[Info] Test hook: --ui-points lists the buttons in ui-points.txt (UIPoints)' 1 30
  window=$(xdotool search --sync --name '^Cave Paws$' | head -n 1)
  [ -n "$window" ] || fail "no window named Cave Paws"
  xdotool windowfocus --sync "$window" || fail "the window takes no focus"
  shot 1-cave

  click HomeUI customizationButton
  wait_for '[Info] Home page: Customization (Customization)' 1 30
  shot 2-customization
  click HomeUI backButton
  wait_for '[Info] Home page: Cave (Cave)' 2 30
  shot 3-cave-again
  click HomeUI startButton
  wait_for '[Info] Home page: Game (Game)' 1 30
  shot 4-hud

  xdotool key --window "$window" --clearmodifiers Escape
  wait_for '[Info] Overlay page: Pause (Pause)' 1 30
  shot 5-pause
  click OverlayUI settingsButton
  wait_for '[Info] Overlay page: Settings (Settings)' 1 30
  shot 6-settings
  click OverlayUI backButton
  wait_for '[Info] Overlay page: Pause (Pause)' 2 30
  shot 7-pause-again
  click OverlayUI resumeButton
  # The first "None" is the overlay's own at start.
  wait_for '[Info] Overlay page: None (None)' 2 30
  shot 8-resumed
  grep -q "^\[Info\] Home page: Cave (Cave)" <(sed -n '/Home page: Game (Game)/,$p' "$log") &&
    fail "the run was left during the walk"

  kill "$game" 2>/dev/null
  wait "$game" 2>/dev/null
  grep -q "^\[Exception\]" "$log" && fail "the walk logged an exception"
  echo "$language: every page was reached; screenshots in $shots"
}

trap '[ -n "${game:-}" ] && kill "$game" 2>/dev/null' EXIT
walk en
walk ru
