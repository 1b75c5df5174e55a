#!/usr/bin/env bash
# The daily-bonus wheel's lesson on the town, headless against the local game server with the wheel switched on
# (a development setting): a level-4 player past the board lessons opens on the town, whose launch circles the
# wheel button with the lesson's text, arrow and guide, the text below the circle; a tap on the button ends the
# lesson and opens the wheel, and the server's record then holds the lesson as finished. Screenshots go to
# $BW_SHOT_DIR when it is set; the work folder stays when $BW_KEEP_WORK is set.
# Usage: daily_bonus_lesson_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"

# A new player's record on the server; the device then keeps only its identity, so that nothing it queued is laid
# over the record set here.
start_server
printf '280 quit\n' >"$work/first.txt"
play "$work/first.txt" 300 "$work/first.log"
stop_server
keep_only_device_identity
record <<'PY'
for player in players.values():
    merge = player["mergeData"]
    merge["experienceInfo"] = {"level": 4, "experience": 0}
    merge["tutorialStatuses"] = {"finishedTutorials": [
        "Welcome-Dialog", "How-To-Merge", "Generators-Usage", "First-Board-Task-Completed",
        "Second-Board-Task-Completed", "First-Map-Task-Completed"]}
PY
printf 'dev.features = dailyBonusFeature\n' >"$work/player/settings.conf"

# The lesson's tree, a tap on the wheel button (design 120, 920), the wheel; the lesson's save leaves with the
# queue's next delivery, 15 s later.
start_server
cat >"$work/lesson.txt" <<SCRIPT
300 screenshot $shots/01_wheel_lesson.png
300 ui-tree $work/lesson_tree.txt
320 tap 120 920
500 screenshot $shots/02_wheel_after_the_lesson.png
500 ui-tree $work/wheel_tree.txt
1500 quit
SCRIPT
play "$work/lesson.txt" 1520 "$work/lesson.log"
stop_server
cp "$work"/*.log "$shots"/
if ! grep -q '\[GameFeatures\] dailyBonusFeature on' "$work/lesson.log"; then
  echo "a build without development settings: the wheel stays switched off and its lesson is not checked"
  exit 0
fi
lesson='"path":"ChooseLevelScene/Tutorial/Content'
expect "$work/lesson_tree.txt" "$lesson/GirlContainer/Girl/Bubble/Text\".*\"text\":\"Open the game every day to get prizes from the magic wheel!\""
expect "$work/lesson_tree.txt" "$lesson/TutorialArrow\""
# The circle (radius 150) around the wheel button's centre stays clear of the text.
python3 - "$work/lesson_tree.txt" <<'PY'
import json, sys
rects = {}
for line in open(sys.argv[1]):
    node = json.loads(line)
    rects[node["path"]] = node["rect"]
button = rects["ChooseLevelScene/RightPanelZone/WheelButton"]
bubble = rects["ChooseLevelScene/Tutorial/Content/GirlContainer/Girl/Bubble"]
circle_bottom = button[1] + button[3] / 2 + 150
if bubble[1] < circle_bottom:
    sys.exit(f"the lesson's text (top {bubble[1]}) covers the circle around the wheel button (bottom {circle_bottom})")
PY
if grep -q "$lesson" "$work/wheel_tree.txt"; then
  echo "the lesson is still shown after the tap on the wheel button"
  exit 1
fi
expect "$work/wheel_tree.txt" '"path":"DailyBonusPopUp/'
finished=$(record <<'PY'
for player in players.values():
    print(" ".join(player["mergeData"].get("tutorialStatuses", {}).get("finishedTutorials", [])))
PY
)
grep -qw "Add-Prize-Item" <<<"$finished" || { echo "the lesson is not finished on the server: $finished"; exit 1; }
echo "the wheel's lesson pointed at the button, opened the wheel and reached the server as finished"
