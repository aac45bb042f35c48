# The steps of tests/play/full_game.sh, one function each, in the order it plays them; sourced by
# it, so they use its helpers (launch, click, move, shot, wait_for ...) and its variables.

death_line='[Info] Overlay page: Death (Death)'

# Steps into gaps until the death page shows: a held extra life or a held jump over a wrong block
# forgives a step beside the path, as it would for a player, who then tries again at once (stamina
# drains meanwhile).
die() {
  local deaths attempt tries calm
  deaths=$(lines_of "$death_line")
  for ((attempt = 0; attempt < 5; attempt++)); do
    move gap
    calm=0
    for ((tries = 500; tries > 0 && calm < 25; tries--)); do
      [ "$(lines_of "$death_line")" -gt "$deaths" ] && return 0
      kill -0 "$game" 2>/dev/null || fail "the game ended after a step into a gap"
      # Half a second of taking keys again, and the step was forgiven.
      if read_cat && [ "$cat_state" = ready ]; then calm=$((calm + 1)); else calm=0; fi
      sleep 0.02
    done
  done
  fail "five steps into gaps and no death page"
}

first_start() {
  launch first
  wait_for '[Info] Restored PlayerData: 0 coins (GameController)' 1 30
  if [ -e "$data/progress_0.data" ]; then
    [ "$(progress | member '["PlayerData"]["coins"]')" = 0 ] || fail "the first start holds coins"
  fi
  shot 1-cave
}

long_run() {
  click HomeUI startButton
  wait_for '[Info] Home page: Game (Game)' 1 30
  # The intro walks the cat in; the run takes keys once it has ended.
  wait_cat ready 0 60
  shot 2-run-start
  local started=$EPOCHREALTIME
  while [ "$moves" -lt 100 ]; do
    move
    [ "$moves" = 50 ] && shot 2-run-50 0
  done
  echo "100 moves in $(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }') s"
  [ "$(lines_of "$death_line")" = 0 ] || fail "the cat died on the path it was steered along"
  # The player steers; nothing on the HUD offers to do it for them.
  listed HomeUI autoMoveButton && fail "the HUD shows its auto-move button"
  shot 2-run-100 0
  die
  wait_for '[Error] Falling (Cat)' 1 10
}

deaths_and_home() {
  local death_block continued coins saved converted
  read_cat
  death_block=$cat_block
  listed OverlayUI continueButton || fail "the first death offers no Continue"
  shot 3-death
  click OverlayUI continueButton
  point_of Advert advertCloseButton >/dev/null
  wait_for '[Error] HandleAdShown' 1 30
  shot 3-advert
  # The stand-in counts down its seconds before the reward.
  wait_for '[Error] HandleRewarded' 1 30
  wait_for '[Info] Overlay page: None (None)' 2 30
  wait_cat ready "" 30
  continued=$cat_block
  [ "$continued" = "$death_block" ] || fail "the run went on from block $continued, not from block $death_block"
  shot 3-continued 0.5
  move
  move
  die
  read_cat
  shot 3-death-again
  listed OverlayUI continueButton && fail "the second death offers Continue again"
  click OverlayUI restartButton
  wait_for '[Info] Overlay page: None (None)' 3 30
  wait_cat ready 0 60
  shot 3-restart
  move
  die
  click OverlayUI quitButton
  wait_for '[Info] Home page: Cave (Cave)' 2 30
  # Each run's coins become the player's on the way out of it.
  converted=$(sed -n 's/^\[Info\] Конвертировано \([0-9]*\) временных монеток в постоянные\. Всего постоянных монеток: [0-9]*$/\1/p' "$log" |
    awk '{ sum += $1 } END { if (NR) print sum }')
  saved=$(sed -n 's/^\[Info\] Saved PlayerData: \([0-9]*\) coins (GameController)$/\1/p' "$log" | tail -n 1)
  coins=$(progress | member '["PlayerData"]["coins"]')
  [ -n "$converted" ] && [ "$converted" = "$saved" ] && [ "$coins" = "$saved" ] ||
    fail "the runs brought ${converted:-no} coins, the game saved ${saved:-none}, the file holds $coins"
  echo "the runs brought $coins coins"
  shot 3-home
  close_window
}

shop() {
  local coins
  # Prices reach past what a few short runs bring, so the progress file gets 500 coins more.
  coins=$(( $(progress | member '["PlayerData"]["coins"]') + 500 ))
  progress | python3 -c 'import json, sys; d = json.load(sys.stdin); d["PlayerData"]["coins"] = int(sys.argv[1]); print(json.dumps(d, indent=2))' "$coins" |
    "$decrypt" --encrypt "$salt" "$data/progress_0.data" || fail "the coins could not be given"
  launch second
  wait_for "[Info] Restored PlayerData: $coins coins (GameController)" 1 30
  click HomeUI shopButton
  wait_for '[Info] [DecorationsTabController] Created decoration item: Bed' 1 30
  click HomeUI customizationsTab
  click HomeUI 'apply-button[PartyHat]'
  wait_for '[Info] Item purchased: PartyHat' 1 30
  shot 4-hat-bought
  click HomeUI decorationsTab
  click HomeUI 'apply-button[Bed]'
  wait_for '[Info] [DecorationsTabController] Item purchased: Bed' 1 30
  click HomeUI 'apply-button[Bed]'
  wait_for '[Info] [DecorationController] Decoration placed: Bed (Level 1) (DecorationController)' 1 30
  click HomeUI 'upgrade-button[Bed]'
  wait_for '[Info] [DecorationController] Decoration upgraded in scene: Bed to level 2 (DecorationController)' 1 30
  shot 4-bed-upgraded
  click HomeUI backButton
  wait_for '[Info] Home page: Cave (Cave)' 2 30
  click HomeUI customizationButton
  wait_for '[Info] Home page: Customization (Customization)' 1 30
  click HomeUI 'apply-button[PartyHat]'
  wait_for '[Info] [CustomizationComponent] Head_PartyHat shown (Cat)' 1 30
  shot 4-hat-worn
  click HomeUI backButton
  wait_for '[Info] Home page: Cave (Cave)' 3 30
}

# TODO: portrait mode is not built yet. Once it is: from the cave, the photo button; switch the
# poses; take a photo; expect exactly one PNG in "$work/home/Pictures/Cave Paws"; a screenshot;
# back to the cave.
portrait_photo() {
  echo "portrait mode and its photo: not built yet"
}

settings_page() {
  local volume lefts
  click HomeUI settingsButton
  wait_for '[Info] Overlay page: Pause (Pause)' 1 30
  click OverlayUI settingsButton
  wait_for '[Info] Overlay page: Settings (Settings)' 1 30
  click OverlayUI languageTextDropdown
  click OverlayUI 'dropdown-choice[Русский]'
  wait_setting '["Localization"]' '"ru"'
  shot 6-russian
  click OverlayUI audioTab
  volume=$(settings | member '["MusicVolume"]')
  drag OverlayUI musicVolumeSlider -60
  local tries
  for ((tries = 50; tries > 0; tries--)); do
    [ "$(settings | member '["MusicVolume"]')" -lt "$volume" ] && break
    sleep 0.1
  done
  [ "$(settings | member '["MusicVolume"]')" -lt "$volume" ] || fail "the music volume stayed at $volume"
  shot 6-music-down
  click OverlayUI controlsTab
  # The row of "left" reads in Russian now.
  click OverlayUI 'input-action-binding[Прыжок_влево]'
  wait_for '[Info] Rebinding operation started.' 1 30
  key j
  wait_for '[Info] Rebinding completed: <Keyboard>/j' 1 30
  settings | grep -qF '"<Keyboard>/j"' || fail "the settings file lacks the new key"
  shot 6-left-on-j
  click OverlayUI graphicsTab
  click OverlayUI graphicsQualityDropdownField
  click OverlayUI 'dropdown-choice[Низкое]'
  wait_setting '["GraphicsQuality"]' 0
  shot 6-low-quality
  click OverlayUI backButton
  wait_for '[Info] Overlay page: Pause (Pause)' 2 30
  click OverlayUI resumeButton
  wait_for '[Info] Overlay page: None (None)' 2 30
  # A run steered with the new key.
  left_key=j
  click HomeUI startButton
  wait_for '[Info] Home page: Game (Game)' 1 30
  wait_cat ready 0 60
  for ((lefts = 0; lefts < 3; )); do
    [ "$(lane_of $((cat_block + 1)))" = left ] && lefts=$((lefts + 1))
    move
  done
  shot 6-run-on-j 0
}

# TODO: the credits page is not built yet. Once it is: open it from the pause page's
# creditsButton, a screenshot, close it, back on the pause page.
credits_page() {
  echo "the credits page: not built yet"
}

quit_and_check() {
  local coins volume
  key Escape
  wait_for '[Info] Overlay page: Pause (Pause)' 2 30
  shot 7-pause
  click OverlayUI quitButton
  wait_for '[Info] Home page: Cave (Cave)' 4 30
  shot 7-home
  coins=$(sed -n 's/^\[Info\] Saved PlayerData: \([0-9]*\) coins (GameController)$/\1/p' "$log" | tail -n 1)
  volume=$(settings | member '["MusicVolume"]')
  close_window

  launch third
  wait_for "[Info] Restored PlayerData: $coins coins (GameController)" 1 30
  wait_for '[Info] [CustomizationComponent] Head_PartyHat shown (Cat)' 1 30
  wait_for '[Info] [DecorationController] Decoration placed: Bed (Level 2) (DecorationController)' 1 30
  shot 7-third-start
  local saved
  saved=$(progress)
  [ "$(member '["PlayerData"]["coins"]' <<<"$saved")" = "$coins" ] || fail "the coins were not kept"
  [ "$(member '["Head_PartyHat"]["isEquipment"]' <<<"$saved")" = true ] || fail "the hat is not worn"
  [ "$(member '["PlayerDecorationsData"]["purchasedDecorations"]["$values"][0]["name"]' <<<"$saved")" = '"Bed"' ] &&
    [ "$(member '["PlayerDecorationsData"]["purchasedDecorations"]["$values"][0]["level"]' <<<"$saved")" = 2 ] &&
    [ "$(member '["PlayerDecorationsData"]["purchasedDecorations"]["$values"][0]["isPlaced"]' <<<"$saved")" = true ] ||
    fail "the bed is not kept, placed at level 2"
  wait_setting '["Localization"]' '"ru"'
  wait_setting '["MusicVolume"]' "$volume"
  wait_setting '["GraphicsQuality"]' 0
  settings | grep -qF '"<Keyboard>/j"' || fail "the new key was not kept"
  close_window
}
