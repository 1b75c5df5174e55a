#!/usr/bin/env bash
# The settings' road, headless against the local game server on a fresh player folder: the terms window waits
# for the translations and shows while the log-in is done but the managers wait; Accept opens the first scene.
# With the board lessons done the town opens; its settings button, Language and Deutsch reopen the town in German.
# A restart keeps German and asks no terms; settings, Reset Progress and Yes give the player a fresh record on
# the server. Screenshots go to $BW_SHOT_DIR when it is set.
# Usage: settings_road_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"
window_size=${BW_ROAD_SIZE:-540x960}

# A fresh start: the terms, Reject, Back, then Accept.
start_server
cat >"$work/terms.txt" <<SCRIPT
200 screenshot $shots/01_terms.png
200 ui-tree $work/terms_tree.txt
210 tap 350 1280
260 screenshot $shots/02_terms_reject.png
270 tap 540 1280
320 tap 730 1280
600 ui-tree $work/first_scene_tree.txt
620 quit
SCRIPT
BW_ASK_TERMS=1 play "$work/terms.txt" 640 "$work/terms.log"
expect "$work/terms_tree.txt" '"path":"TermsOfServicePopUp/PopUpHolder/Background/Title","class":"ui::Label"[^}]*"text":"Terms of Service"'
expect "$work/terms.log" 'Success (/api/authenticate/)'
# The managers start only after Accept.
managers_frame=$(grep -m1 -oE '\) ManagerLoading \[F[0-9]+' "$work/terms.log" | grep -oE '[0-9]+$' || true)
[ -n "$managers_frame" ] && [ "$managers_frame" -gt 320 ] || { echo "the managers started before Accept (F$managers_frame)"; exit 1; }
expect "$work/first_scene_tree.txt" '"path":"MergeLevelScene\|"path":"ChooseLevelScene'
stop_server

# A player past the board lessons and the first map task: the town opens.
keep_only_device_identity
record <<'PY'
for player in players.values():
    merge = player["mergeData"]
    finish_board_lessons(merge, "First-Map-Task-Completed")
    player["coreData"]["coins"] = 777
PY
start_server
# Settings, Language, Deutsch.
cat >"$work/town.txt" <<SCRIPT
400 screenshot $shots/03_town.png
410 tap 120 1750
500 screenshot $shots/04_settings.png
500 ui-tree $work/settings_tree.txt
510 tap 300 600
600 screenshot $shots/05_language.png
610 tap 300 610
1000 screenshot $shots/06_town_in_german.png
1000 ui-tree $work/german_tree.txt
1010 quit
SCRIPT
play "$work/town.txt" 1030 "$work/town.log"
expect "$work/settings_tree.txt" '"path":"SettingsPopUp/PopUpHolder/Background/Title","class":"ui::Label"[^}]*"text":"Settings"'
expect "$work/german_tree.txt" '"path":"ChooseLevelScene/UIZoneBottom/SettingsButton/Label","class":"ui::Label"[^}]*"text":"Optionen"'

# A restart keeps German and asks no terms; then settings, Reset Progress and Yes.
cat >"$work/restart.txt" <<SCRIPT
400 ui-tree $work/restart_tree.txt
410 tap 120 1750
500 tap 780 1400
600 screenshot $shots/07_reset_confirmation.png
610 tap 289 1143
1300 screenshot $shots/08_after_reset.png
1300 ui-tree $work/after_reset_tree.txt
1310 quit
SCRIPT
play "$work/restart.txt" 1330 "$work/restart.log"
stop_server
expect "$work/restart_tree.txt" '"text":"Optionen"'
if grep -q TermsOfServicePopUp "$work/restart_tree.txt"; then echo "the restart asked for the terms again"; exit 1; fi
expect "$work/restart.log" 'reset-progress/'
# The server's record is a fresh one: no lessons finished, the coins of a new player.
record <<'PY'
for player in players.values():
    merge = player["mergeData"]
    finished = (merge.get("tutorialStatuses") or {}).get("finishedTutorials") or []
    assert "First-Map-Task-Completed" not in finished, finished
    assert player["coreData"].get("coins") != 777, player["coreData"]
PY
expect_clean_logs "$work/terms.log" "$work/town.log" "$work/restart.log"
