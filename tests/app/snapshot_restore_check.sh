#!/usr/bin/env bash
# The developer menu's "Snapshots Save-Load" restores a stored snapshot into the current account: the game server's
# reset, a reload that queues the snapshot's state, a second reload, and the server's record holds the snapshot's
# board and level.
# Usage: snapshot_restore_check.sh <bellwick> <bellwick-server> <data folder>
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
PY

# A snapshot of the player's own board with its first two cells swapped, at level 5.
record "$work/player/preferences.db" <<'PY'
import copy
(player,) = players.values()
merge = player["mergeData"]
board = copy.deepcopy(merge["mergeTables"][0]["table"])
board["cells"][0], board["cells"][1] = board["cells"][1], board["cells"][0]
snapshot = {"name": "check", "gameVersion": "0.1.0", "table": board, "completedTasks": [],
            "tutorialStatuses": merge["tutorialStatuses"], "energy": 40, "coins": 0, "snapshotTime": 0,
            "level": 5, "experience": 3, "boardTasks": [], "experienceLocks": []}
prefs = sqlite3.connect(args[0])
prefs.execute("INSERT OR REPLACE INTO preferences VALUES ('bellwick.merge.snapshots', ?)", (json.dumps([snapshot]),))
prefs.commit()
with open(args[0] + ".cells", "w") as expected:
    json.dump(board["cells"][:2], expected)
PY
start_server

# Design coordinates: the "Test" launcher, the widget picker, "Snapshots Save-Load" in its tree drop-down, the
# "Snapshot" drop-down, the one snapshot in it, then "Apply snapshot".
cat >"$work/restore.txt" <<SCRIPT
500 tap 925 20
520 tap 680 250
540 tap 250 537
560 tap 630 486
580 tap 254 158
600 screenshot $shots/snapshot_chosen.png
620 tap 540 570
1500 screenshot $shots/snapshot_restored.png
1560 quit
SCRIPT
play "$work/restore.txt" 1600 "$work/restore.log"
expect "$work/restore.log" "/api/reset-progress/"
[ "$(grep -c 'Game Reload Complete' "$work/restore.log")" -ge 2 ] || { echo "the restore did not reload twice"; exit 1; }
stop_server

record "$work/player/preferences.db.cells" <<'PY'
(player,) = players.values()
merge = player["mergeData"]
with open(args[0]) as expected:
    cells = json.load(expected)
assert merge["experienceInfo"]["level"] == 5, merge["experienceInfo"]
assert merge["mergeTables"][0]["table"]["cells"][:2] == cells, merge["mergeTables"][0]["table"]["cells"][:2]
PY
