#!/usr/bin/env bash
# The developer menu's "Map Tasks" on the town of a player at level 8 past the lessons: "Apply task and save" on the
# first task of the first day spends the task's coin price and queues its approval, which the game server both
# applies, and opens the town's task pop-up.
# Usage: map_tasks_apply_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"
# The menu's controls are laid out for the full design size.
window_size=1080x1920

deliver_new_player
keep_only_device_identity
record <<'PY'
for player in players.values():
    merge = player["mergeData"]
    merge["experienceInfo"] = {"level": 8, "experience": 0}
    finish_board_lessons(merge, "First-Map-Task-Completed")
    player.setdefault("coreData", {})["coins"] = 500
PY
start_server

# Design coordinates: the "Test" launcher at the top-right corner, the widget picker, "Map Tasks" in its tree
# drop-down, "Apply task and save" (day 1, task 1 chosen by default), then the window's close button.
cat >"$work/apply.txt" <<SCRIPT
500 tap 925 20
520 tap 680 250
540 tap 250 345
550 screenshot $shots/map_tasks_widget.png
560 tap 540 730
600 tap 540 91
660 ui-tree $work/tree.txt
660 screenshot $shots/map_tasks_apply.png
1260 quit
SCRIPT
play "$work/apply.txt" 1300 "$work/apply.log"
expect "$work/apply.log" "GameTest: Click"
expect "$work/tree.txt" '"path":"TaskPopUp/PopUpHolder/Background/Title"'
# The coins spent and the approval reach the server with nothing refused: it holds the first task done and the
# coins less its price.
stop_server
if grep -q "refused" "$work/server.log"; then
  echo "the server refused a parcel:"; grep "refused" "$work/server.log"; exit 1
fi
record <<'PY'
for player in players.values():
    tasks = [task for world in player.get("worlds", {}).get("worldsList", []) if world.get("worldId") == "main"
             for task in world.get("tasks", [])]
    coins = player.get("coreData", {}).get("coins")
    if not any(task.get("taskId") == 1 and task.get("serverId", 0) >= 10 for task in tasks) or not coins < 500:
        raise SystemExit(f"the server holds the tasks {tasks} and {coins} coins")
PY
