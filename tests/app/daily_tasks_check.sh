#!/usr/bin/env bash
# Daily tasks in the task pop-up, headless against the local game server at 1080x1920, for a level-5 player past
# the lessons with nine story tasks done and, on the board, every item the first daily task may ask for. In this
# build the pop-up lists no daily rows. In a development run with "dev.dailyTasks = on" it lists the daily task
# (0/5) and the timed merge goal (0 of the merges it draws); Do hands in the asked item, which leaves the board, and the server then
# holds the next daily task; a restart shows 1/5. Screenshots go to $BW_SHOT_DIR when it is set.
# Usage: daily_tasks_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"
window_size=1080x1920

# The first daily task asks for one of these (the board's groups decide which), placed free on the board's fourth
# row.
first_task_items='["clothes:1", "furniture:3", "planks:2", "tool:3"]'

deliver_new_player
keep_only_device_identity
record "$first_task_items" <<'PY'
import json
for player in players.values():
    merge = player["mergeData"]
    merge["experienceInfo"] = {"level": 5, "experience": 0}
    finish_board_lessons(merge, "First-Map-Task-Completed", "Second-Task-Completed", "Third-Task-Completed")
    player["worlds"] = {"worldsList": [{"worldId": "main", "tasks": [
        {"taskId": task, "serverId": 10} for task in range(1, 10)]}]}
    table = next(board for board in merge["mergeTables"] if board.get("id") == "main")["table"]
    for index, item in enumerate(json.loads(args[0])):
        table["cells"][index * table.get("height", 9) + 3]["content"] = {"item": item}
PY
start_server

# A second launch on the device: daily tasks open from the second one.
printf '280 quit\n' >"$work/short.txt"
play "$work/short.txt" 300 "$work/second.log"

# The launch's gift and starter pack, then the town's Tasks button.
launch_and_open_tasks() {
  cat >"$work/$1.txt" <<SCRIPT
300 tap 540 1328
430 tap 1003 210
560 tap 960 1750
680 ui-tree $work/$1_tasks.txt
680 screenshot $shots/daily_tasks_$1.png
$2
SCRIPT
}
launch_and_open_tasks shipped "760 quit"
play "$work/shipped.txt" 780 "$work/shipped.log"
expect "$work/shipped_tasks.txt" '"path":"TaskPopUp/'
if grep -q 'DailyTaskOneRow\|DailyTimerTaskOneRow' "$work/shipped_tasks.txt"; then
  echo "the task pop-up shows daily rows without dev.dailyTasks"
  exit 1
fi
echo "this build: the task pop-up lists no daily tasks"

printf 'dev.dailyTasks = on\n' >"$work/player/settings.conf"
launch_and_open_tasks live "720 tap 860 523
840 screenshot $shots/daily_tasks_after_do.png
1300 quit"
play "$work/live.txt" 1320 "$work/live.log"
expect "$work/live_tasks.txt" '"path":"TaskPopUp/[^"]*DailyTaskOneRow/ProgressBar/Progress".*"text":"0/5"'
expect "$work/live_tasks.txt" '"path":"TaskPopUp/[^"]*DailyTimerTaskOneRow/ProgressBar/Progress".*"text":"0/[1-9][0-9]*"'
stop_server
record "$first_task_items" <<'PY'
import json
for player in players.values():
    merge = player["mergeData"]
    status = merge.get("dailyTasksStatus") or {}
    table = next(board for board in merge["mergeTables"] if board.get("id") == "main")["table"]
    placed = [table["cells"][index * table.get("height", 9) + 3] for index in range(len(json.loads(args[0])))]
    left = [cell["content"]["item"] for cell in placed if "content" in cell]
    if status.get("currentDailyTaskIndex") != 1 or len(left) != 3:
        raise SystemExit(f"the server holds daily status {status} and the first task's items {left}")
PY
echo "development run: Do handed in one item and the server holds the next daily task"

start_server
launch_and_open_tasks again "760 quit"
play "$work/again.txt" 780 "$work/again.log"
stop_server
expect "$work/again_tasks.txt" '"path":"TaskPopUp/[^"]*DailyTaskOneRow/ProgressBar/Progress".*"text":"1/5"'
expect_clean_logs "$work/shipped.log" "$work/live.log" "$work/again.log"
echo "a restart shows the second daily task"
