#!/usr/bin/env bash
# Bubbles and collected consumables on the main board, headless against the local game server: a level-5 player
# past the board lessons (not the first map task, so the game opens on the board) whose current board task asks for
# a level-3 tool, on a stored board with two level-2 tools, four consumables and free cells, nine merges since the
# last bubble. The merge that makes the tool:3 places a bubble of the tool chain, stored on the server; collecting
# the coins, crystals, energy and experience items raises those values in the server's record by their amounts; in a
# later session, once its minute has passed, the bubble bursts into its replacement and the burst is stored.
# Screenshots go to $BW_SHOT_DIR when it is set; the work folder stays when $BW_KEEP_WORK is set.
# Usage: board_bubble_and_collection_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"

# board edit | show: prepares the stored record, or prints its balances and the main board's cells.
board() {
  record "$1" <<'PY'
import uuid
for record in players.values():
    core = record.setdefault("coreData", {})
    merge = record.setdefault("mergeData", {})
    boards = merge.setdefault("mergeTables", [])
    main = next((board for board in boards if board.get("id") == "main"), None)
    if args[0] == "edit":
        finish_board_lessons(merge)
        experience = merge.setdefault("experienceInfo", {})
        experience["level"] = 5
        merge.setdefault("energyInfo", {})["energy"] = 100
        core["coins"] = 10
        core["crystals"] = 10
        # The first board chain at its third task, which asks for a tool:3.
        merge["boardTasks"] = [{"tasksId": "main", "completedChains": [],
                                "chainStates": [{"chainId": 0, "completedTasks": 2}],
                                "revision": str(uuid.uuid4())}]
        cells = {(0, 3): "tool:2", (1, 3): "tool:2", (0, 2): "coins:2", (1, 2): "crystal:2", (2, 2): "energy:1",
                 (3, 2): "xp-item:1"}
        table = main["table"]
        table["mergesSinceLastBubble"] = 9
        for index, cell in enumerate(table.get("cells", [])):
            point = (index // table.get("height", 9), index % table.get("height", 9))
            cell.pop("content", None)
            if point in cells:
                cell["content"] = {"item": cells[point]}
    else:
        print("coins", core.get("coins", 0))
        print("crystals", core.get("crystals", 0))
        print("energy", merge.get("energyInfo", {}).get("energy", 0))
        print("experience", merge.get("experienceInfo", {}).get("experience", 0))
        table = main["table"]
        for index, cell in enumerate(table.get("cells", [])):
            content = cell.get("content")
            if content:
                print("cell", index // table.get("height", 9), index % table.get("height", 9), content.get("item"),
                      content.get("blockingLayers", 0))
PY
}
value() { grep "^$1 " <<<"$2" | cut -d' ' -f2; }

deliver_new_player
board edit
before=$(board show)

# Before the first map task the game opens on the main board. Cells in design units: column x = 156 + 128 x, row 2 at y 1146,
# row 3 at 1018.
start_server
cat >"$work/second.txt" <<SCRIPT
600 screenshot $shots/01_board.png
610 drag 156 1018 284 1018 12
700 screenshot $shots/02_bubble.png
710 tap 156 1146
730 tap 156 1146
770 tap 284 1146
790 tap 284 1146
830 tap 412 1146
850 tap 412 1146
890 tap 540 1146
910 tap 540 1146
1000 screenshot $shots/03_collected.png
1060 quit
SCRIPT
play "$work/second.txt" 1080 "$work/second.log"
stop_server
after=$(board show)
echo "$after"

bubble=$(grep -E "^cell [0-9]+ [0-9]+ tool:3 [34]$" <<<"$after" || true)
[ -n "$bubble" ] || { echo "no tool:3 bubble on the stored board"; exit 1; }
grep -q "^cell 1 3 tool:3 0$" <<<"$after" || { echo "the merge result is not stored"; exit 1; }
for pair in coins:5 crystals:1 energy:3 experience:3; do
  name=${pair%:*}
  amount=${pair#*:}
  got=$(($(value "$name" "$after") - $(value "$name" "$before")))
  [ "$got" -eq "$amount" ] || { echo "the server's $name grew by $got, not $amount"; exit 1; }
done
echo "the bubble and the collected consumables reached the server: $bubble"

# A minute later the bubble bursts into its replacement, and the burst is stored.
bubble_cell=$(cut -d' ' -f2,3 <<<"$bubble")
start_server
cat >"$work/third.txt" <<SCRIPT
3900 screenshot $shots/04_burst.png
4000 quit
SCRIPT
play "$work/third.txt" 4020 "$work/third.log"
# The burst's save may still be queued when the session ends: the next log-in delivers it.
cat >"$work/fourth.txt" <<SCRIPT
580 quit
SCRIPT
play "$work/fourth.txt" 600 "$work/fourth.log"
stop_server
burst=$(board show)
if grep -qE "^cell $bubble_cell [^ ]+ [34]$" <<<"$burst"; then
  echo "the bubble at $bubble_cell did not burst: $burst"
  exit 1
fi
grep -qE "^cell $bubble_cell [^ ]+ 0$" <<<"$burst" || { echo "no burst replacement at $bubble_cell: $burst"; exit 1; }
echo "the burst reached the server: $(grep -E "^cell $bubble_cell " <<<"$burst")"
