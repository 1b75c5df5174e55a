#!/usr/bin/env bash
# The item info panel on the main board, headless against the local game server: a player past the board lessons
# whose stored board holds a tool to sell, a webbed paint, a tool in a video bubble, a closed chest and a toy shop
# whose production timer runs. Each tap shows that content's layout; the tool is sold from the panel and its coins
# reach the server's record, then the undo offer brings the tool back and the server takes the coins back; both are
# reported to the analytics.
# Screenshots go to $BW_SHOT_DIR when it is set; the work folder stays when $BW_KEEP_WORK is set.
# Usage: item_info_sell_and_undo_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"

coins=10
# board edit | show: prepares the stored record, or prints its coins and the main board's cells.
board() {
  record "$1" "$coins" <<'PY'
import time
now = int(time.time() * 1000)
for record in players.values():
    core = record.setdefault("coreData", {})
    merge = record.setdefault("mergeData", {})
    main = next(board for board in merge.setdefault("mergeTables", []) if board.get("id") == "main")
    table = main["table"]
    if args[0] == "edit":
        finish_board_lessons(merge)
        merge.setdefault("experienceInfo", {})["level"] = 5
        core["coins"] = int(args[1])
        core["crystals"] = 10
        # The bubble's minute starts an hour from now, so it cannot burst (a move that drops the sale's undo)
        # before the undo: the frames keep a device's pace, and a loaded machine makes them slower still.
        cells = {(0, 3): {"item": "tool:2"}, (1, 3): {"item": "paint:1", "blockingLayers": 1},
                 (2, 3): {"item": "tool:3", "blockingLayers": 4, "lastRespawn": now + 3600000},
                 (3, 3): {"item": "chest-levelup:0"},
                 (4, 3): {"item": "toy-creator:3", "remainingItems": 0, "lastRespawn": now}}
        for index, cell in enumerate(table.get("cells", [])):
            point = (index // table.get("height", 9), index % table.get("height", 9))
            cell.pop("content", None)
            if point in cells:
                cell["content"] = cells[point]
    else:
        print("coins", core.get("coins", 0))
        for index, cell in enumerate(table.get("cells", [])):
            content = cell.get("content")
            if content:
                print("cell", index // table.get("height", 9), index % table.get("height", 9), content.get("item"))
PY
}
# panel <ui tree> <field>: the text of the info panel's widget of that name in the tree, empty when not shown.
panel() {
  python3 - "$1" "$2" <<'PY'
import json, sys
for line in open(sys.argv[1]):
    node = json.loads(line)
    if node["path"].endswith("/MergeInfoPanel/" + sys.argv[2]):
        print(node["text"])
PY
}
# apart <ui tree> <widget> <widget>: fails when the two shown widgets of the info panel overlap.
apart() {
  python3 - "$@" <<'PY' || exit 1
import json, sys
rects = {}
for line in open(sys.argv[1]):
    node = json.loads(line)
    for name in sys.argv[2:]:
        if node["path"].endswith("/MergeInfoPanel/" + name):
            rects[name] = node["rect"]
(ax, ay, aw, ah), (bx, by, bw, bh) = (rects[name] for name in sys.argv[2:])
if ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah:
    sys.exit(f"{sys.argv[2]} {rects[sys.argv[2]]} overlaps {sys.argv[3]} {rects[sys.argv[3]]} in {sys.argv[1]}")
PY
}
shown() { grep -q "/MergeInfoPanel/$2\"" "$1" || { echo "the $3 panel does not show $2"; exit 1; }; }
expect_panel() {
  local got
  got=$(panel "$1" "$2")
  [ "$got" = "$3" ] || { echo "the $4 panel's $2 reads \"$got\", not \"$3\""; exit 1; }
}

deliver_new_player
board edit
before=$(board show)
grep -q "^cell 0 3 tool:2$" <<<"$before" || { echo "the board was not prepared: $before"; exit 1; }

# Cells in design units: column x = 156 + 128 x, row 3 at y 1018; the panel's action button at (920, 1608).
# The sale is saved at once and reaches the server about 15 s later; the undo comes 30 s after the sale.
start_server
cat >"$work/second.txt" <<SCRIPT
600 screenshot $shots/01_idle.png
601 ui-tree $work/idle.tree
610 tap 284 1018
660 screenshot $shots/02_unblock.png
661 ui-tree $work/unblock.tree
670 tap 412 1018
720 screenshot $shots/03_bubble.png
721 ui-tree $work/bubble.tree
730 tap 540 1018
780 screenshot $shots/04_open_chest.png
781 ui-tree $work/chest.tree
790 tap 668 1018
840 screenshot $shots/05_speed_up.png
841 ui-tree $work/speed_up.tree
850 tap 156 1018
900 screenshot $shots/06_sell.png
901 ui-tree $work/sell.tree
910 tap 920 1608
960 screenshot $shots/07_undo.png
961 ui-tree $work/undo.tree
2710 tap 920 1608
2760 screenshot $shots/08_undone.png
2761 ui-tree $work/undone.tree
2800 quit
SCRIPT
play "$work/second.txt" 2820 "$work/second.log" &
game_pid=$!
# The server's record while the session runs, once the sale has arrived.
sold=
for _ in $(seq 600); do
  sold=$(python3 - "$work/server.db" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
for (text,) in db.execute("SELECT record FROM players"):
    record = json.loads(text)
    main = next(b for b in record["mergeData"]["mergeTables"] if b.get("id") == "main")["table"]
    cells = main.get("cells", [])
    tool = cells[0 * main.get("height", 9) + 3].get("content", {}).get("item")
    if tool is None:
        print("coins", record["coreData"].get("coins", 0))
PY
  ) || true
  [ -n "$sold" ] && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
wait "$game_pid"
[ -n "$sold" ] || { echo "the sale did not reach the server during the session"; exit 1; }
price=$(panel "$work/sell.tree" ButtonSell/Label)
[ "$sold" = "coins $((coins + price))" ] || { echo "after the sale of $price the server holds $sold, not $((coins + price))"; exit 1; }
echo "the sale reached the server: $sold"

expect_panel "$work/idle.tree" Description "TAP on an item to see information about it." idle
expect_panel "$work/unblock.tree" Title "Closed Jar Level 2 (blocked)" unblock
expect_panel "$work/unblock.tree" ButtonSpeedUpCrystals/Label 45 unblock
expect_panel "$work/bubble.tree" CrystalsCaption Unlock bubble
shown "$work/bubble.tree" ButtonSpeedUpRewardedVideo bubble
shown "$work/bubble.tree" BubbleTimer bubble
expect_panel "$work/chest.tree" ActionTitle Open chest
expect_panel "$work/chest.tree" ButtonOpenChest/Label 45m chest
expect_panel "$work/speed_up.tree" CrystalsCaption "Speed up" speed-up
for tree in unblock bubble chest speed_up sell; do apart "$work/$tree.tree" Title InfoButton; done
shown "$work/speed_up.tree" BubbleTimer speed-up
expect_panel "$work/sell.tree" ActionTitle Sell sell
expect_panel "$work/undo.tree" ActionTitle Undo undo
shown "$work/undo.tree" ButtonUndo undo
expect_panel "$work/undone.tree" Title "Pliers Level 3" "restored item's"
expect "$work/second.log" 'logEvent sell_item.*item_type=(string)tool   item_level=(int)3'
expect "$work/second.log" 'logEvent sell_undo.*item_type=(string)tool   item_level=(int)3'

# The undo's save is delivered at the next log-in.
echo "600 quit" >"$work/third.txt"
play "$work/third.txt" 620 "$work/third.log"
stop_server
after=$(board show)
grep -q "^cell 0 3 tool:2$" <<<"$after" || { echo "the undone tool is not on the server's board: $after"; exit 1; }
grep -q "^coins $coins$" <<<"$after" || { echo "the undo did not take the coins back: $after"; exit 1; }
echo "the undo reached the server: the tool is back and the coins are $coins again"
