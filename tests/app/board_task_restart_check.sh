#!/usr/bin/env bash
# The board task panel across two launches, headless against the local game server: a player past the board
# lessons whose stored board holds tool:2 and paint:2 and whose first board chain is at its start. The first launch
# taps task.main.0.0's complete button: the tool flies into the row, the row goes and the server's record holds the
# finish (chain 0 at 1, coins +50, the board without the tool). A second launch of the game on the same profile and
# server shows the chain's next task, task.main.0.1, where the finished one was.
# Screenshots go to $BW_SHOT_DIR when it is set; the work folder stays when $BW_KEEP_WORK is set.
# Usage: board_task_restart_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"

coins=10
# board edit | show: prepares the stored record, or prints its coins, the first chain's progress and the main
# board's cells.
board() {
  record "$1" "$coins" <<'PY'
import uuid
for record in players.values():
    core = record.setdefault("coreData", {})
    merge = record.setdefault("mergeData", {})
    main = next(board for board in merge.setdefault("mergeTables", []) if board.get("id") == "main")
    table = main["table"]
    if args[0] == "edit":
        finish_board_lessons(merge)
        core["coins"] = int(args[1])
        merge["boardTasks"] = [{"tasksId": "main", "completedChains": [], "chainStates": [],
                                "revision": str(uuid.uuid4())}]
        cells = {(0, 3): "tool:2", (1, 3): "paint:2"}
        for index, cell in enumerate(table.get("cells", [])):
            point = (index // table.get("height", 9), index % table.get("height", 9))
            cell.pop("content", None)
            if point in cells:
                cell["content"] = {"item": cells[point]}
    else:
        print("coins", core.get("coins", 0))
        for tasks in merge.get("boardTasks", []):
            for chain in tasks.get("chainStates", []):
                print("chain", tasks.get("tasksId"), chain.get("chainId"), chain.get("completedTasks", 0))
        for index, cell in enumerate(table.get("cells", [])):
            content = cell.get("content")
            if content:
                print("cell", index // table.get("height", 9), index % table.get("height", 9), content.get("item"))
PY
}
# rows <ui tree>: the task panel's rows, in table order.
rows() {
  python3 - "$1" <<'PY'
import json, re, sys
for line in open(sys.argv[1]):
    path = json.loads(line)["path"]
    found = re.fullmatch(r".*/TasksView/Table/(task\.[^/]+)", path)
    if found:
        print(found.group(1))
PY
}

deliver_new_player
board edit
before=$(board show)

# The first row's complete button at (325, 264) in design units. The finish is saved at once and reaches the
# server about 15 s later.
start_server
cat >"$work/second.txt" <<SCRIPT
600 ui-tree $work/before.tree
601 screenshot $shots/01_ready.png
610 tap 325 264
640 screenshot $shots/02_flying.png
800 ui-tree $work/finished.tree
801 screenshot $shots/03_finished.png
1900 quit
SCRIPT
play "$work/second.txt" 1920 "$work/second.log"
stop_server
after=$(board show)
rows "$work/before.tree" | grep -qx "task.main.0.0" || { echo "task.main.0.0 is not offered: $(rows "$work/before.tree")"; exit 1; }
if rows "$work/finished.tree" | grep -qx "task.main.0.0"; then
  echo "the finished row still shows"
  exit 1
fi
grep -q "^chain main 0 1$" <<<"$after" || { echo "the server does not hold the finish: $after"; exit 1; }
grep -q "^coins $((coins + 50))$" <<<"$after" || { echo "the server does not hold the 50 coins: $after"; exit 1; }
if grep -q "^cell 0 3 " <<<"$after"; then
  echo "the delivered tool is still on the server's board"
  exit 1
fi
grep -q "^cell 1 3 paint:2$" <<<"$after" || { echo "the paint left the board: $after"; exit 1; }

# A second launch on the same profile and server.
start_server
cat >"$work/third.txt" <<SCRIPT
600 ui-tree $work/restarted.tree
601 screenshot $shots/04_restarted.png
620 quit
SCRIPT
play "$work/third.txt" 640 "$work/third.log"
stop_server
restarted=$(rows "$work/restarted.tree")
grep -qx "task.main.0.1" <<<"$restarted" || { echo "the restart does not show task.main.0.1: $restarted"; exit 1; }
if grep -qx "task.main.0.0" <<<"$restarted"; then
  echo "the restart offers the finished task.main.0.0 again"
  exit 1
fi
echo "the restart shows the chain's next task: $(tr '\n' ' ' <<<"$restarted")"
