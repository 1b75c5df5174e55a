#!/usr/bin/env bash
# The shop lesson in the running game, headless against the local game server: a level-4 player past the board
# and first map lessons, with the first two days of the story done and the board tasks they unlock, launches the
# game a third time and plays from the town. On the board the lesson points at the top panel's Shop button; the
# press opens the store, which centres the first flash-sale slot under the lesson's circle; that slot's item is
# free. In one run the free item is taken: the lesson ends, the store stays open and the item reaches the board's
# pending items on the server. In the other the lesson is skipped: the store closes and a new offer is drawn. Both
# runs leave "Tutorial-Shop" finished on the server and the board free for the next lessons.
# Screenshots go to $BW_SHOT_DIR when it is set; the work folder stays when $BW_KEEP_WORK is set.
# Usage: shop_lesson_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"

# Design coordinates: the town's Play button and the top panel's Shop button.
play_button="540 1750"
shop_button="1000 90"
close_pack="1003 210"
claim_gift="540 1328"
# In the store: its close button, and where the lesson leaves the first slot's free button and its own Skip.
close_store="1000 208"
free_item="230 1168"
skip_lesson="244 740"

# A new player on the server; the device then keeps only its identity, so that nothing it queued is laid over
# the record set here.
deliver_new_player
keep_only_device_identity
record <<'PY'
for player in players.values():
    merge = player["mergeData"]
    merge["experienceInfo"] = {"level": 4, "experience": 0}
    finished = merge.setdefault("tutorialStatuses", {}).setdefault("finishedTutorials", [])
    finish_board_lessons(merge, "First-Map-Task-Completed", "Second-Task-Completed", "Third-Task-Completed")
    finished.remove("Tutorial-Shop")
    player["worlds"] = {"worldsList": [{"worldId": "main", "tasks": [
        {"taskId": task, "serverId": 10} for task in range(1, 7)]}]}
PY

start_server
# Two more launches on the device, so that the next one may show the lesson.
printf '280 quit\n' >"$work/short.txt"
play "$work/short.txt" 300 "$work/second.log"
play "$work/short.txt" 300 "$work/third.log"
stop_server
cp -r "$work/player" "$work/player.seeded"
cp "$work/server.db" "$work/server.seeded.db"

# lesson <run> <step>: the town's gift and starter pack, Play, the lesson on the board, the Shop button, the store
# with the lesson, then the step (a tap on the free item or on Skip) and what follows it (a script line or none).
lesson() {
  rm -rf "$work/player" && cp -r "$work/player.seeded" "$work/player"
  cp "$work/server.seeded.db" "$work/server.db"
  start_server
  cat >"$work/$1.txt" <<SCRIPT
300 tap $claim_gift
430 tap $close_pack
530 tap $play_button
900 screenshot $shots/$1_1_shop_button_lesson.png
900 ui-tree $work/$1_board.tree
910 tap $shop_button
1100 screenshot $shots/$1_2_store_lesson.png
1100 ui-tree $work/$1_store.tree
1110 tap $2
1200 screenshot $shots/$1_3_after_the_step.png
1200 ui-tree $work/$1_step.tree
$3
1300 screenshot $shots/$1_4_board_after_the_store.png
1300 ui-tree $work/$1_after.tree
2300 quit
SCRIPT
  play "$work/$1.txt" 2320 "$work/$1.log"
  stop_server
  cp "$work/$1.log" "$shots/"
  expect "$work/$1_board.tree" '"path":"MergeLevelScene/Tutorial/Content/GirlContainer/Girl/Bubble/Text".*"text":"Click the Shop'
  expect "$work/$1_store.tree" '"path":"GameStorePopUp/Tutorial/Content/GirlContainer/Girl/Bubble/Text".*"text":"You can now get a FREE item in the Flash Sales"'
  expect "$work/$1.log" 'logEvent Tutorial Finished.*name=(string)Tutorial-Shop'
  if grep -q '"path":"[A-Za-z]*/Tutorial/' "$work/$1_after.tree"; then
    echo "$1: a lesson is still shown after the store closed"
    exit 1
  fi
  if grep -q '"path":"GameStorePopUp/' "$work/$1_after.tree"; then
    echo "$1: the store is still open"
    exit 1
  fi
}
# The store's first flash-sale slot and the lesson's circle: the circle centred on the slot, the slot's item free,
# and the lesson's text and skip button clear of the circle.
check_store_lesson() {
  python3 - "$work/$1_store.tree" <<'PY'
import json, sys
nodes = {}
for line in open(sys.argv[1]):
    node = json.loads(line)
    nodes[node["path"]] = node
def centre(rect):
    return rect[0] + rect[2] / 2, rect[1] + rect[3] / 2
slot = next(n for p, n in nodes.items() if p.endswith("/Slot0") and "GameStorePopUp/" in p)
hole = next(n for p, n in nodes.items() if p == "GameStorePopUp/Tutorial/Overlay")
free = [n for p, n in nodes.items() if "/Slot0/" in p and n["text"] == "Free"]
if not free:
    sys.exit("the first flash-sale slot's item is not free")
sx, sy = centre(slot["rect"])
viewport = nodes["GameStorePopUp/PopUpHolder/Background/Content/Backdrop"]
vx, vy = centre(viewport["rect"])
if abs(sy - vy) > 60:
    sys.exit(f"the first slot (y {sy}) is not centred in the store's view (y {vy})")
radius = 220
for path in ("GameStorePopUp/Tutorial/Content/GirlContainer/Girl/Bubble", "GameStorePopUp/Tutorial/Content/Skip"):
    x, y, w, h = nodes[path]["rect"]
    nearest = (min(max(sx, x), x + w), min(max(sy, y), y + h))
    if (nearest[0] - sx) ** 2 + (nearest[1] - sy) ** 2 < radius ** 2:
        sys.exit(f"{path} {nodes[path]['rect']} lies in the circle around the slot at ({sx}, {sy})")
print(f"the first slot at ({sx}, {sy}) is free and centred, the text and skip clear of its circle")
PY
}
offer() {
  record <<'PY'
for player in players.values():
    print(json.dumps(player["mergeData"].get("storeOffer")))
PY
}
seeded_offer=$(offer)

# Taken: the free item ends the lesson, the store stays open; its close leaves the board free. The item reaches the
# board's pending content on the server.
lesson taken "$free_item" "1210 tap $close_store"
check_store_lesson taken
expect "$work/taken_step.tree" '"path":"GameStorePopUp/'
if grep -q '"path":"GameStorePopUp/Tutorial/' "$work/taken_step.tree"; then
  echo "the lesson still shows after the free item was taken"
  exit 1
fi
taken=$(record "$seeded_offer" <<'PY'
seeded = json.loads(args[0]) or {}
for player in players.values():
    merge = player["mergeData"]
    if "Tutorial-Shop" not in merge["tutorialStatuses"]["finishedTutorials"]:
        raise SystemExit("the lesson is not finished on the server after the free item")
    main = next(board for board in merge["mergeTables"] if board["id"] == "main")["table"]
    pending = [entry.get("m") or entry.get("item") for entry in main.get("pendingContent", [])]
    first = merge["storeOffer"]["offers"][0]
    if first["currency"] == 3:
        raise SystemExit(f"the lesson's free item is still free after it was taken: {first}")
    if first["item"]["m"] not in pending:
        raise SystemExit(f"the free {first['item']['m']} did not reach the board's pending content: {pending}")
    print(f"the free {first['item']['m']} reached the board, {first['item']['a']} left at {first['currency']}")
PY
)
echo "$taken"

# Skipped: the store closes with the lesson and a new offer replaces the lesson's free one.
lesson skipped "$skip_lesson" ""
check_store_lesson skipped
if grep -q '"path":"GameStorePopUp/' "$work/skipped_step.tree"; then
  echo "the store is still open after the lesson was skipped"
  exit 1
fi
record "$seeded_offer" <<'PY'
seeded = json.loads(args[0]) or {}
for player in players.values():
    merge = player["mergeData"]
    if "Tutorial-Shop" not in merge["tutorialStatuses"]["finishedTutorials"]:
        raise SystemExit("the lesson is not finished on the server after the skip")
    offer = merge["storeOffer"]
    if offer["validUntil"] <= seeded.get("validUntil", 0) or any(item["currency"] == 3 for item in offer["offers"]):
        raise SystemExit(f"the skip left no new offer: {offer} after {seeded}")
print("the skip closed the store and a new offer without a free item was drawn")
PY
