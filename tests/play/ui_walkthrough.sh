#!/usr/bin/env bash
# Walks the game's own screens in the real window with real X input, from a fresh data folder:
# the cave menu, the customization menu and back, the start button, the HUD of the run, Esc to the
# pause page, its settings button, the settings page's back button, and the resume button. Once
# with the English texts and once with the settings file asking for Russian. Every click goes to
# the centre of a button as the game lists it on screen (the read-only "--ui-points" query, the
# data folder's ui-points.txt); every step waits for the line the scene logs when a page state is
# entered, and a screenshot is kept of each step, neither blank nor the picture of the step before.
#   tests/play/ui_walkthrough.sh EXE WORK [SIZE]   (SIZE: the window, 540x960 unless given)
# The window needs a screen taller than xvfb-run's default, so the walk runs on an X
# server of its own; without any display at all it is skipped.
set -u
exe=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/play_common.sh"
need_display
on_tall_screen "$@"
size=${3:-540x960}
rm -rf "$work" && mkdir -p "$work"

walk() {
  language=$1
  step=$language
  data=$work/$language/data
  shots=$work/$language
  log=$shots/game.log
  mkdir -p "$data"
  # The text language is a player setting; a plain settings file is read like the game's own.
  [ "$language" = en ] || printf '{"HasSettings": true, "Localization": "%s"}' "$language" >"$data/settings.data"
  "$exe" --ui-points --window "$size" --frames 1000000 --data-dir "$data" >"$log" 2>&1 &
  game=$!

  wait_for_cave 90 "$ui_points_hook"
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

  key Escape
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

  stop_game
  grep -q "^\[Exception\]" "$log" && fail "the walk logged an exception"
  echo "$language: every page was reached; screenshots in $shots"
}

walk en
walk ru
