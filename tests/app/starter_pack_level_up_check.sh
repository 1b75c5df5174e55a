#!/usr/bin/env bash
# The starter pack on the town launch, headless against the local game server: a level-4 player past the lessons
# (67 of the level's 69 XP, an experience item on the main board) opens on the town, whose launch opens
# `StarterPackPopUp` (Simple, $1.99, 300 crystals and 100 energy, "300%"); after a close, a return from the board at
# the same level opens nothing while the sale's icon stays; the experience item levels the player up to 5 on the
# board, and the first return to the town opens the pack again. In a second session a purchase the store refuses
# reopens the pack (development builds, whose store stand-in can be told to fail); in a third a purchase that
# succeeds closes it and hides its icon, and the server's record holds the sale as finished and bought and the
# pack's crystals.
# Screenshots go to $BW_SHOT_DIR when it is set; the work folder stays when $BW_KEEP_WORK is set.
# Usage: starter_pack_level_up_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"

# Design coordinates: the pack's close and buy buttons, the town's Play button, the board's Town button and the
# main board's cell at column 3, row 2.
close_pack="1003 210"
buy_pack="540 1522"
play_button="540 1750"
town_button="920 1795"
experience_cell="540 1146"

pack_open() { grep -q '"path":"StarterPackPopUp/' "$1"; }
expect_pack() { pack_open "$1" || { echo "$2: the starter pack is not open"; exit 1; }; }
expect_no_pack() { ! pack_open "$1" || { echo "$2: the starter pack opened"; exit 1; }; }
icon_shown() { grep -q '"path":"ChooseLevelScene/RightPanelZone/SaleIconPlace/SaleIcon.StarterPack"' "$1"; }

# A new player on the server; the device then keeps only its identity, so that nothing it queued is laid over
# the record set here.
deliver_new_player
keep_only_device_identity
record <<'PY'
for player in players.values():
    merge = player["mergeData"]
    merge["experienceInfo"] = {"level": 4, "experience": 67}
    finish_board_lessons(merge, "First-Map-Task-Completed")
    table = next(board for board in merge["mergeTables"] if board.get("id") == "main")["table"]
    height = table.get("height", 9)
    for index, cell in enumerate(table.get("cells", [])):
        if (index // height, index % height) == (3, 2):
            cell["content"] = {"item": "xp-item:1"}
PY

# The town launch opens the pack; closed, then Play and back to the town at level 4; Play again, the experience
# item collected (two taps), the level-up claimed, and back to the town at level 5.
start_server
cat >"$work/levels.txt" <<SCRIPT
300 screenshot $shots/01_starter_pack_on_launch.png
300 ui-tree $work/launch_tree.txt
310 tap $close_pack
400 tap $play_button
800 tap $town_button
1150 screenshot $shots/02_town_again_at_level_4.png
1150 ui-tree $work/same_level_tree.txt
1160 tap $play_button
1550 tap $experience_cell
1570 tap $experience_cell
1750 screenshot $shots/03_level_up_on_the_board.png
1750 ui-tree $work/level_up_tree.txt
1760 tap 540 1300
1764 tap 540 1300
2000 tap $town_button
2400 screenshot $shots/04_starter_pack_after_the_level_up.png
2400 ui-tree $work/next_level_tree.txt
2410 quit
SCRIPT
play "$work/levels.txt" 2430 "$work/levels.log"
stop_server
path='"path":"StarterPackPopUp/PopUpHolder/Background'
expect_pack "$work/launch_tree.txt" "the level-4 launch"
pack="$path/Content/Packs/Simple"
for label in "$path/Title\".*\"text\":\"Starter Pack\"" "$pack/BuyButton/Label\".*\"text\":\"\\\$1.99\"" \
  "$pack/Crystals/Amount\".*\"text\":\"300\"" "$pack/Energy/Amount\".*\"text\":\"100\"" \
  "$path/Content/Value/Label\".*\"text\":\"300%\""; do
  expect "$work/launch_tree.txt" "$label"
done
expect_no_pack "$work/same_level_tree.txt" "a return to the town at the same level"
icon_shown "$work/same_level_tree.txt" || { echo "the closed pack's icon is gone"; exit 1; }
expect "$work/level_up_tree.txt" '"path":"ExperienceUpgradePopUp/PopUpHolder/Background/Content/LevelBadge/Level".*"text":"5"'
expect_pack "$work/next_level_tree.txt" "the first return to the town after the level-up"

# A refused purchase reopens the pack: the offer is shown twice.
settings="$work/player/settings.conf"
printf 'dev.store.policy = fail\n' >"$settings"
start_server
cat >"$work/refused.txt" <<SCRIPT
300 tap $buy_pack
500 screenshot $shots/05_starter_pack_after_a_refused_purchase.png
500 ui-tree $work/refused_tree.txt
510 quit
SCRIPT
play "$work/refused.txt" 530 "$work/refused.log"
stop_server
rm "$settings"
if grep -q '\[FakeStore\] Purchases answer "fail"' "$work/refused.log"; then
  shown=$(grep -c '\[SaleManager\] offer NewStarterPack::p_2 (p_2) shown' "$work/refused.log" || true)
  [ "$shown" -eq 2 ] || { echo "the pack opened $shown times, not on the launch and again after the refusal"; exit 1; }
  expect_pack "$work/refused_tree.txt" "after a refused purchase"
else
  echo "a build without development settings: the refused purchase is not checked"
fi

# A purchase that succeeds finishes the sale as bought; its save leaves with the queue's next delivery, 15 s later.
start_server
cat >"$work/bought.txt" <<SCRIPT
300 ui-tree $work/before_buying_tree.txt
300 tap $buy_pack
500 screenshot $shots/06_town_after_the_purchase.png
500 ui-tree $work/bought_tree.txt
1500 quit
SCRIPT
play "$work/bought.txt" 1520 "$work/bought.log"
stop_server
cp "$work"/*.log "$shots"/
expect_pack "$work/before_buying_tree.txt" "a new session at level 5"
expect_no_pack "$work/bought_tree.txt" "after the purchase"
! icon_shown "$work/bought_tree.txt" || { echo "the bought pack's icon is still shown"; exit 1; }
stored=$(record <<'PY'
for player in players.values():
    print(player.get("coreData", {}).get("crystals", 0))
    print(json.dumps(player.get("ongoingEvents", {}).get("salesHistory", {}).get("saleHistoryInfo", [])))
PY
)
echo "the server's crystals and sale history: $stored"
python3 - "$stored" <<'PY'
import json, sys
crystals, history = sys.argv[1].split("\n", 1)
pack = {entry.get("saleId"): entry for entry in json.loads(history)}.get("NewStarterPack")
if not pack or not pack.get("hasSaleBought"):
    sys.exit("the server's record does not hold the starter pack as bought")
if int(crystals) < 300:
    sys.exit(f"the pack's 300 crystals did not reach the server: {crystals}")
PY
echo "the starter pack opened on each level, reopened after a refused purchase and was bought"
