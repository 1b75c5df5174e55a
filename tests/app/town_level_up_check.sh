#!/usr/bin/env bash
# A level-up reached on the town, headless against the local game server: a player at level 1 with 9 XP plays
# the town's first story task (5 XP), the level-up pop-up (level 2) opens once the task's routes are done, and a
# tap on it claims the rewards. The server's record then holds level 2 and the two gift chests at the end of the
# main board's pending content. Screenshots go to $BW_SHOT_DIR when it is set.
# Usage: town_level_up_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"

# A first launch makes the player; then the record is set to a player past the board lessons, on level 1 with
# 9 XP and the coins of the first story task.
start_server
printf '200 quit\n' >"$work/first.txt"
play "$work/first.txt" 220 "$work/first.log"
stop_server
# The device keeps only its identity, so that nothing it queued is laid over the record set here.
keep_only_device_identity
record <<'PY'
for player in players.values():
    player["coreData"]["coins"] = 200
    merge = player["mergeData"]
    merge["experienceInfo"] = {"level": 1, "experience": 9}
    merge["tutorialStatuses"] = {"finishedTutorials": ["Welcome-Dialog", "How-To-Merge", "Generators-Usage",
        "First-Board-Task-Completed", "Second-Board-Task-Completed", "First-Map-Task-Completed"]}
PY

# The town: Tasks, Do on task 1, the dialogue tapped through, a garden chosen; the level-up pop-up follows, and
# its Claim button is tapped twice.
start_server
cat >"$work/town.txt" <<SCRIPT
290 screenshot $shots/01_town_level_1.png
300 tap 940 1750
470 screenshot $shots/02_task_pop_up.png
480 tap 860 523
1200 tap 540 1500
1300 tap 540 1500
1400 tap 540 1500
1500 tap 540 1500
1650 tap 540 1740
1800 tap 950 1380
2750 screenshot $shots/03_level_up_pop_up.png
2750 ui-tree $work/level_up_tree.txt
2770 tap 540 1300
2774 tap 540 1300
2810 screenshot $shots/04_rewards_flying.png
3150 screenshot $shots/05_after_the_claim.png
3150 ui-tree $work/after_tree.txt
4150 quit
SCRIPT
play "$work/town.txt" 4170 "$work/town.log"
expect "$work/town.log" 'Finish Task world.1-Plant the front garden'
expect "$work/town.log" 'Task done=True'
stop_server
cp "$work"/*.log "$shots"/
expect "$work/level_up_tree.txt" '"path":"ExperienceUpgradePopUp/PopUpHolder/Background/Content/LevelBadge/Level".*"text":"2"'
if grep -q '"path":"ExperienceUpgradePopUp' "$work/after_tree.txt"; then
  echo "the level-up pop-up is still open or opened again after the claim"
  exit 1
fi

# Two taps level up once: level 2 with the 4 XP over the 10 of level 1 (5 XP from the task), and the level's two
# gift chests at the end of the main board's pending content.
state=$(record <<'PY'
for player in players.values():
    merge = player["mergeData"]
    experience = merge.get("experienceInfo", {})
    main = next((table.get("table", {}) for table in merge.get("mergeTables", []) if table.get("id") == "main"), {})
    pending = [entry.get("item") for entry in main.get("pendingContent", [])]
    print(experience.get("level"), experience.get("experience"), " ".join(str(item) for item in pending))
PY
)
echo "the server's record: $state"
read -r level experience pending <<<"$state"
[ "$level" = 2 ] && [ "$experience" = 4 ] || { echo "the level-up did not reach the server: $state"; exit 1; }
case "$pending" in
  *"tools-gift-chest:0 pastry-gift-chest:0") ;;
  *) echo "the level's rewards do not end the main board's pending content: $pending"; exit 1 ;;
esac
