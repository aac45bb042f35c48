# The steps of tests/play/full_game.sh, one function each, in the order it plays them; sourced by
# it, so they use its helpers (launch, move ...), those of play_common.sh (click, shot, wait_for ...)
# and its variables.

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
  click HomeUI 'apply-button[Party_hat]'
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
  click HomeUI 'apply-button[Party_hat]'
  wait_for '[Info] [CustomizationComponent] Head_PartyHat shown (Cat)' 1 30
  shot 4-hat-worn
  click HomeUI backButton
  wait_for '[Info] Home page: Cave (Cave)' 3 30
}

portrait_photo() {
  local line photo photos size
  click HomeUI cameraButton
  wait_for '[Info] Home page: Portrait (Portrait)' 1 30
  wait_for '[Info] PortraitMenu enabled successfully (Portrait)' 1 30
  wait_text HomeUI animationNameLabel 'Pose - 0'
  shot 5-portrait
  # The poses go round both ways; the label names each by its number.
  local steps=(nextButton 'Pose - 1' nextButton 'Pose - 2' previousButton 'Pose - 1') i
  for ((i = 0; i < ${#steps[@]}; i += 2)); do
    click HomeUI "${steps[i]}"
    wait_text HomeUI animationNameLabel "${steps[i + 1]}"
    shot "5-$((i / 2 + 1))-pose-${steps[i + 1]##* }"
  done
  [ -e "$album" ] && fail "the album holds pictures before the first photo"
  click HomeUI screenshotButton
  line=$(wait_for_match '^\[Info\] Media save result: ' 30) || exit 1
  photo=${line#'[Info] Media save result: True '}
  photo=${photo%' (ScreenshotManager)'}
  [ "$line" = "[Info] Media save result: True $photo (ScreenshotManager)" ] || fail "the photo was not saved: $line"
  [[ "$photo" =~ ^"$album"/Screenshot-[0-9]{8}-[0-9]{6}\.png$ ]] || fail "the photo went to $photo"
  photos=$(find "$album" -type f | wc -l)
  [ "$photos" = 1 ] && [ -f "$photo" ] || fail "the album holds $photos files, not the one photo $photo"
  size=$(identify -format '%m %w %h' "$photo") || fail "the photo is no picture"
  [ "$size" = "PNG 540 960" ] || fail "the photo is $size, not a PNG of the window's 540x960"
  # The page comes back once the photo is taken.
  point_of HomeUI screenshotButton >/dev/null
  shot 5-photo-taken
  click HomeUI backButton
  wait_for '[Info] PortraitMenu disabled (Portrait)' 1 30
  wait_for '[Info] Home page: Cave (Cave)' 4 30
}

settings_page() {
  local volume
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
}

# The listed buttons of the credits rows of the entry, or of all rows when no entry is given. A
# row's caption starts with the entry's name after the caption's first label ("Name: ...",
# "Asset: ..."), its spaces as "_" in the list.
row_buttons() {
  awk -v e="${1// /_}" '$1 == "OverlayUI" && index($2, "apply-button[") == 1 &&
      (e == "" || substr($2, index($2, ":_") + 2, length(e)) == e) { n++ }
    END { print n + 0 }' "$data/ui-points.txt"
}
wait_rows() {
  local entry=$1 expected=$2 tries
  for ((tries = 100; tries > 0; tries--)); do
    [ "$(row_buttons "$entry")" = "$expected" ] && return 0
    sleep 0.1
  done
  fail "the credits list $(row_buttons "$entry") rows of \"$entry\", not $expected"
}

credits_page() {
  local credits=$here/../../content/resources/Jsons/credits-data.json developer asset
  developer=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["developers"][0]["name"])' "$credits") &&
    asset=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["assets"][0]["name"])' "$credits") ||
    fail "the credits file does not read"
  click OverlayUI creditsButton
  wait_for '[Info] Overlay page: Credits (Credits)' 1 30
  # The developers' tab shows first; each tab lists its own rows and no other tab's.
  wait_rows "$developer" 1
  wait_rows "$asset" 0
  shot 6-credits
  click OverlayUI assetsTab
  wait_rows "$asset" 1
  wait_rows "$developer" 0
  shot 6-credits-assets
  click OverlayUI acknowledgmentsTab
  wait_rows "" 0
  shot 6-credits-thanks
  click OverlayUI backButton
  wait_for '[Info] Overlay page: Pause (Pause)' 3 30
  listed OverlayUI developersTab && fail "the credits' tabs are listed on the pause page"
  click OverlayUI resumeButton
  wait_for '[Info] Overlay page: None (None)' 2 30
}

# A run steered with the new key.
run_on_new_key() {
  local lefts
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

quit_and_check() {
  local coins volume
  key Escape
  wait_for '[Info] Overlay page: Pause (Pause)' 4 30
  shot 7-pause
  click OverlayUI quitButton
  wait_for '[Info] Home page: Cave (Cave)' 5 30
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
