#!/usr/bin/env bash
# A tap on a locked cloud's lock on the running main board, headless against the local game server: the lock is
# found in a widget-tree dump of a first session, tapped in a second one (with the board lessons finished on the
# server), and the board scene then shows the toast "You need more experience to remove the cloud".
# Screenshots go to $BW_SHOT_DIR when it is set.
# Usage: cloud_lock_toast_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"

start_server
# A first session shows the board and lasts until its pending actions are delivered.
cat >"$work/first.txt" <<SCRIPT
300 ui-tree $work/board.tree
1000 quit
SCRIPT
play "$work/first.txt" 1020 "$work/first.log"
stop_server
# The board lessons marked finished on the server, so that no lesson holds the board's touches; the town's first
# task stays open, so the board is still the first scene.
record <<'PY'
statuses = next(iter(players.values()))["mergeData"].setdefault("tutorialStatuses", {})
statuses["finishedTutorials"] = statuses.get("finishedTutorials", []) + [
    "How-To-Merge", "Generators-Usage", "First-Board-Task-Completed", "Second-Board-Task-Completed"]
PY
start_server

# The centre of the first cloud's lock button, in design units.
lock=$(python3 - "$work/board.tree" <<'PY'
import json, sys
for line in open(sys.argv[1]):
    widget = json.loads(line)
    path = widget["path"]
    if "/Cloud_" in path and path.endswith("/Lock") and widget["touchable"]:
        x, y, width, height = widget["rect"]
        print(round(x + width / 2), round(y + height / 2))
        break
PY
)
[ -n "$lock" ] || { echo "no cloud lock on the board"; grep Cloud_ "$work/board.tree" | head; exit 1; }
read -r lock_x lock_y <<<"$lock"

cat >"$work/second.txt" <<SCRIPT
300 screenshot $shots/01_board_with_clouds.png
310 tap $lock_x $lock_y
330 screenshot $shots/02_cloud_toast.png
332 ui-tree $work/toast.tree
360 quit
SCRIPT
play "$work/second.txt" 380 "$work/second.log"
grep -q '"text":"You need more experience to remove the cloud"' "$work/toast.tree" || {
  echo "no toast after the tap on the lock at $lock_x $lock_y"
  grep -i toast "$work/toast.tree" | head
  exit 1
}
echo "the lock at $lock_x $lock_y showed its toast"
