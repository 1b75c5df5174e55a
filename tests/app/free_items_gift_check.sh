#!/usr/bin/env bash
# Free items that the game server holds for a player reach the main board through the town's gift pop-up:
# headless against the local game server, a player past the first lessons whose stored record holds two pending
# free items (one of amount 2) opens on the town; the pop-up shows both ("TwoPrizes"); after its claim the server's
# record has no pending free items and the main board's pending content starts with the two, the second twice.
# Screenshots go to $BW_SHOT_DIR when it is set; the work folder stays when $BW_KEEP_WORK is set.
# Usage: free_items_gift_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"

# gift edit | show: prepares the stored record, or prints its free items and the main board's pending content.
gift() {
  record "$1" <<'PY'
for record in players.values():
    merge = record.setdefault("mergeData", {})
    if args[0] == "edit":
        # Past the lessons, so that the game opens on the town, with two free items waiting.
        statuses = merge.setdefault("tutorialStatuses", {})
        finished = statuses.setdefault("finishedTutorials", [])
        for lesson in ["Welcome-Dialog", "How-To-Merge", "Generators-Usage", "First-Board-Task-Completed",
                       "Second-Board-Task-Completed", "First-Map-Task-Completed"]:
            if lesson not in finished:
                finished.append(lesson)
        merge["pendingFreeItems"] = {"items": [{"m": "tool:1", "a": 1}, {"m": "paint:0", "a": 2}]}
    else:
        print("free", json.dumps(merge.get("pendingFreeItems", {}).get("items", [])))
        for board in merge.get("mergeTables", []):
            if board.get("id") == "main":
                pending = board.get("table", {}).get("pendingContent", [])
                print("pending", " ".join(content.get("item", "") for content in pending))
PY
}

# A new player's record on the server. What a session queues for later is delivered at the next log-in, so a
# second short session delivers the first one's lesson records before the record is changed.
start_server
cat >"$work/first.txt" <<SCRIPT
280 quit
SCRIPT
play "$work/first.txt" 300 "$work/first.log"
play "$work/first.txt" 300 "$work/first_again.log"
stop_server
gift edit

start_server
cat >"$work/second.txt" <<SCRIPT
300 screenshot $shots/01_free_items_gift.png
300 ui-tree $work/gift_tree.txt
310 tap 540 1330
500 screenshot $shots/02_town_after_the_gift.png
1500 quit
SCRIPT
# The claim's save leaves with the queue's next delivery, 15 s later.
play "$work/second.txt" 1520 "$work/second.log"
expect "$work/gift_tree.txt" "MissingItemPopUp/.*/claim"
viewers=$(grep -c '"path":"MissingItemPopUp/[^"]*/PrizeViewer/Picture"' "$work/gift_tree.txt" || true)
[ "$viewers" -eq 2 ] || { echo "the gift pop-up shows $viewers prizes, not two"; exit 1; }
stop_server

stored=$(gift show)
echo "$stored"
grep -qx "free \[\]" <<<"$stored" || { echo "the server still holds free items: $stored"; exit 1; }
grep -q "^pending tool:1 paint:0 paint:0" <<<"$stored" ||
  { echo "the main board's pending content does not start with the free items: $stored"; exit 1; }
echo "the free items reached the main board"
