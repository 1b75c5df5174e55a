#!/usr/bin/env bash
# The level races and the holiday live on the town, headless against the local game server with their three
# switches on (the setting "dev.features") and the player's level read as 35 ("dev.levelRace.currentLevel"): a
# player past the lessons at level 8 opens on the town; the grow-up event starts and plays its welcome task, its
# intro lesson frames the cake and its skip lets the launch go on; the treasure chest announces itself with its
# gift, and after its close the chest's icon and the holiday's corner stand on the town; the holiday's sticker
# opens its decorations and its flower counter the currency pop-up. Screenshots go to $BW_SHOT_DIR when it is set.
# Usage: level_races_and_holiday_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"

deliver_new_player
keep_only_device_identity
record <<'PY'
for player in players.values():
    merge = player["mergeData"]
    merge["experienceInfo"] = {"level": 8, "experience": 0}
    finish_board_lessons(merge, "First-Map-Task-Completed")
PY
printf 'dev.features = treasureChestEventFeature, growUpEventFeature, holidayEventFeature\n' >"$work/player/settings.conf"
printf 'dev.levelRace.currentLevel = 35\n' >>"$work/player/settings.conf"

# The starter pack of the launch closed first; the intro's Skip (485, 919); the chest's close (1003, 210); the
# holiday sticker (1020, 1160) and its pop-up's close; the flower counter (1020, 1300).
start_server
cat >"$work/races.txt" <<SCRIPT
310 tap 1003 210
2300 screenshot $shots/01_grow_up_intro.png
2300 ui-tree $work/intro_tree.txt
2310 tap 485 919
2600 screenshot $shots/02_treasure_chest_pop_up.png
2600 ui-tree $work/chest_tree.txt
2610 tap 1003 210
2900 screenshot $shots/03_town_chest_icon_and_holiday.png
2900 ui-tree $work/town_tree.txt
2910 tap 1020 1160
3200 screenshot $shots/04_holiday_decorations.png
3200 ui-tree $work/decor_tree.txt
3210 tap 1003 210
3500 tap 1020 1300
3800 screenshot $shots/05_holiday_currency.png
3800 ui-tree $work/currency_tree.txt
3990 quit
SCRIPT
play "$work/races.txt" 4000 "$work/races.log"
stop_server
cp "$work"/*.log "$shots"/
if ! grep -q '\[GameFeatures\] treasureChestEventFeature on' "$work/races.log"; then
  echo "a build without development settings: the events stay switched off and are not checked"
  exit 0
fi
expect "$work/races.log" "\[Analytics\] grow-up event: StartEvent"
expect "$work/intro_tree.txt" "\"text\":\"Click this cake to start baking!\""
expect "$work/chest_tree.txt" "\"path\":\"TreasureChestPopUp/"
expect "$work/chest_tree.txt" "\"text\":\"Treasure Chest\""
expect "$work/town_tree.txt" "/TreasureChestIconPlace/TreasureChestIcon/"
expect "$work/town_tree.txt" "\"text\":\"0/10\""
expect "$work/town_tree.txt" "/HolidayContainerPlace/HolidayEventGuiContainer/"
expect "$work/decor_tree.txt" "\"path\":\"HolidayDecorPopUp/"
expect "$work/currency_tree.txt" "\"path\":\"HolidayDecorCurrencyPopUp/"
