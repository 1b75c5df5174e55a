#!/usr/bin/env bash
# The daily-bonus wheel on the town, headless against the local game server with the wheel switched on (a
# development setting): a player past the lessons at level 5 opens on the town, whose launch opens the wheel for
# the day's free spin; Spin, the prize shown, Get reward, and the wheel comes back for the next spin, a video's.
# After the queue's delivery the server's record holds one spin today and the prize the pop-up showed: a balance
# grown by its amount, or its items at the front of the main board's pending content. Screenshots go to
# $BW_SHOT_DIR when it is set; the work folder stays when $BW_KEEP_WORK is set.
# Usage: daily_bonus_wheel_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"

# wheel edit | show: prepares the stored record, or prints its spins, balances and main board's pending content.
wheel() {
  record "$1" <<'PY'
for player in players.values():
    merge = player["mergeData"]
    if args[0] == "edit":
        merge["experienceInfo"] = {"level": 5, "experience": 0}
        # Full energy (a new record may hold none, which the log-in fills to 100): nothing regenerates, so an
        # energy prize is that balance's only growth.
        merge.setdefault("energyInfo", {})["energy"] = 100
        merge["tutorialStatuses"] = {"finishedTutorials": [
            "Welcome-Dialog", "How-To-Merge", "Generators-Usage", "First-Board-Task-Completed",
            "Second-Board-Task-Completed", "First-Map-Task-Completed", "Add-Prize-Item"]}
        continue
    core = player["coreData"]
    values = {"coins": core.get("coins", 0), "crystals": core.get("crystals", 0),
              "energy": merge.get("energyInfo", {}).get("energy", 0)}
    # The balances (boosters among them) are lists of currency and amount pairs.
    def numbers(node, path):
        if isinstance(node, dict) and "currency" in node:
            values[f"{path}.{node['currency']}"] = node.get("amount", 0)
        elif isinstance(node, dict):
            for key, value in node.items():
                numbers(value, f"{path}.{key}")
        elif isinstance(node, list):
            for value in node:
                numbers(value, path)
    numbers(core.get("balances", {}), "balances")
    main = next(board for board in merge["mergeTables"] if board.get("id") == "main")["table"]
    pending = [entry.get("item") for entry in main.get("pendingContent", [])]
    print(json.dumps({"bonus": player.get("ongoingEvents", {}).get("dailyBonus", {}), "values": values,
                      "pending": pending}))
PY
}

# A new player on the server; the device then keeps only its identity, so that nothing it queued is laid over
# the record set here.
deliver_new_player
keep_only_device_identity
wheel edit
before=$(wheel show)
printf 'dev.features = dailyBonusFeature\n' >"$work/player/settings.conf"

# The starter pack of the launch closed first; Spin and Get reward share the button (design 540, 1542); the spin
# turns for about 8 s. The saves leave with the queue's next delivery, 15 s later.
start_server
cat >"$work/wheel.txt" <<SCRIPT
310 tap 1003 210
420 screenshot $shots/01_wheel_free_spin.png
420 ui-tree $work/free_tree.txt
430 tap 540 1542
1100 screenshot $shots/02_wheel_prize.png
1100 ui-tree $work/prize_tree.txt
1110 tap 540 1542
1300 screenshot $shots/03_wheel_video_spin.png
1300 ui-tree $work/video_tree.txt
1310 tap 1003 210
2400 quit
SCRIPT
play "$work/wheel.txt" 2420 "$work/wheel.log"
stop_server
cp "$work"/*.log "$shots"/
if ! grep -q '\[GameFeatures\] dailyBonusFeature on' "$work/wheel.log"; then
  echo "a build without development settings: the wheel stays switched off and is not checked"
  exit 0
fi
buttons='"path":"DailyBonusPopUp/PopUpHolder/Background/Content/Buttons'
expect "$work/free_tree.txt" "$buttons/StartButton/Label\".*\"text\":\"Spin\""
expect "$work/prize_tree.txt" "$buttons/StartButton/Label\".*\"text\":\"Get reward\""
expect "$work/video_tree.txt" "$buttons/GetVideo/"
after=$(wheel show)
echo "before: $before"
echo "after: $after"
python3 - "$work/prize_tree.txt" "$before" "$after" <<'PY'
import json, re, sys
shown = []
for line in open(sys.argv[1]):
    node = json.loads(line)
    if node["path"].startswith("DailyBonusPopUp/") and "/PrizeZone/" in node["path"] and node["path"].endswith("/Quantity"):
        shown.append(int(re.fullmatch(r"x(\d+)", node["text"]).group(1)))
before, after = json.loads(sys.argv[2]), json.loads(sys.argv[3])
if after["bonus"].get("spins") != 1 or not after["bonus"].get("lastDailyBonus"):
    sys.exit(f"the server's record does not hold today's spin: {after['bonus']}")
if not shown:
    sys.exit("the pop-up showed no prize")
grown = {key: value - before["values"].get(key, 0) for key, value in after["values"].items()}
items = len(after["pending"]) - len(before["pending"])
for amount in shown:
    key = next((key for key, delta in grown.items() if delta == amount), None)
    if key is None and amount <= items:
        items -= amount
        continue
    if key is None:
        sys.exit(f"no balance of the server's record grew by the prize's {amount}: {grown}, {items} new items")
    del grown[key]
print("the prizes", shown, "reached the server's record")
PY
