#!/usr/bin/env bash
# The travel event's Paris trip in a development run whose "dev.features" names travelWorldEventFeature (its story
# link the build's first story task), headless against the local game server at 1080x1920, for a player of level 3
# past the lessons. The town's launch starts the trip and plays its welcome task; the server stores the trip with
# three tasks and its board. The next launch shows the town's trip button, which opens the board. Once the trip's
# time is up, the launch offers the extension; closing the offer shows the winnings, whose collect stops the trip,
# hands them to the main board and starts no new trip.
# Screenshots go to $BW_SHOT_DIR when it is set.
# Usage: travel_event_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"
window_size=1080x1920

# tap_of <ui tree> <path pattern>: "x y" of the centre of the first widget whose path matches.
tap_of() {
  python3 - "$1" "$2" <<'PY'
import json, re, sys
for line in open(sys.argv[1]):
    node = json.loads(line)
    if re.search(sys.argv[2], node["path"]):
        x, y, w, h = node["rect"]
        print(int(x + w / 2), int(y + h / 2))
        sys.exit(0)
sys.exit(f"no widget matches {sys.argv[2]}")
PY
}
# trip show: the stored trip and the boards, one line each.
trip() {
  record "$@" <<'PY'
import time
for player in players.values():
    events = player.setdefault("ongoingEvents", {}).setdefault("mergeEvents", {}).setdefault("currentEvents", [])
    paris = [e for e in events if e.get("eventId") == "travel-world-paris"]
    merge = player.setdefault("mergeData", {})
    if args[0] == "show":
        for status in paris:
            print("trip", "active" if status.get("isActive") else "over", len(status.get("tasks", [])),
                  len(status.get("prizesWon", [])))
        for board in merge.get("mergeTables", []):
            table = board.get("table", {})
            filled = sum(1 for cell in table.get("cells", []) if cell.get("content"))
            pending = [c.get("item") for c in table.get("pendingContent", []) if isinstance(c, dict)]
            print("board", board.get("id"), filled, " ".join(str(p) for p in pending))
    elif args[0] == "over":
        status = paris[0]
        status["startTime"] = int(time.time() * 1000) - 72 * 3600000 - 5 * 60000
        status["prizesWon"] = [{"m": "event-france-filming-creator:0", "a": 2}]
PY
}

deliver_player_past_lessons
keep_only_device_identity
start_server
printf 'dev.features = travelWorldEventFeature\ndev.travelEvent.storyTask = 1\n' >"$work/player/settings.conf"

# The launch starts the trip and plays its welcome task; a second session delivers what the first queued.
printf '1500 ui-tree %s\n1500 screenshot %s\n' "$work/welcome.txt" "$shots/travel_welcome.png" >"$work/welcome-script.txt"
play "$work/welcome-script.txt" 1520 "$work/welcome.log"
expect "$work/welcome.log" "\[GameFeatures\] travelWorldEventFeature on (dev.features)"
expect "$work/welcome.log" "Start new event travel-world-paris"
echo "1280 quit" >"$work/deliver.txt"
play "$work/deliver.txt" 1300 "$work/deliver.log"
stop_server
trip show >"$work/stored.txt"
expect "$work/stored.txt" "^trip active 3 0$"
expect "$work/stored.txt" "^board travel-world 58 "
echo "the launch starts the trip, stored with three tasks and its board"

# The next launch: the town's trip button opens the board.
start_server
printf '420 ui-tree %s\n420 screenshot %s\n' "$work/town.txt" "$shots/travel_town_button.png" >"$work/town-script.txt"
play "$work/town-script.txt" 440 "$work/town.log"
expect "$work/town.txt" 'EventTravelWorldParis'
if grep -q '"path":"TravelEventWelcomePopUp/' "$work/town.txt"; then
  echo "a running trip shows its pop-up again at the launch"
  exit 1
fi
read -r button_x button_y < <(tap_of "$work/town.txt" 'EventButtonPlace/EventTravelWorldParis$')
printf '420 tap %s %s\n640 ui-tree %s\n' "$button_x" "$button_y" "$work/button-board.txt" >"$work/button-script.txt"
play "$work/button-script.txt" 660 "$work/button.log"
expect "$work/button-board.txt" '"path":"MergeLevelScene/'
stop_server
echo "the town's trip button opens the board"

# Time up: the extension's offer, then the winnings; collect ends the trip.
trip over
start_server
printf '420 ui-tree %s\n420 screenshot %s\n' "$work/offer.txt" "$shots/travel_offer.png" >"$work/offer-script.txt"
play "$work/offer-script.txt" 440 "$work/offer.log"
expect "$work/offer.txt" '"path":"TravelEventWelcomePopUp/[^"]*/Buy"'
read -r close_x close_y < <(tap_of "$work/offer.txt" '^TravelEventWelcomePopUp/.*Close[^/]*$')
printf '420 tap %s %s\n520 ui-tree %s\n520 screenshot %s\n' "$close_x" "$close_y" "$work/finished.txt" \
  "$shots/travel_finished.png" >"$work/finished-script.txt"
play "$work/finished-script.txt" 540 "$work/finished.log"
read -r collect_x collect_y < <(tap_of "$work/finished.txt" '^TravelEventWelcomePopUp/.*/Finish$')
cat >"$work/collect-script.txt" <<SCRIPT
420 tap $close_x $close_y
520 tap $collect_x $collect_y
760 screenshot $shots/travel_collected.png
1280 quit
SCRIPT
play "$work/collect-script.txt" 1300 "$work/collect.log"
expect "$work/collect.log" "Stop event travel-world-paris"
if grep -q "Start new event" "$work/collect.log"; then
  echo "a new trip started right after the collect"
  exit 1
fi
play "$work/deliver.txt" 1300 "$work/deliver-collect.log"
stop_server
trip show >"$work/collected.txt"
expect "$work/collected.txt" "^trip over "
expect "$work/collected.txt" "^board main .*event-france-filming-creator:0 event-france-filming-creator:0"
# The first session may end while the welcome task still plays (a slow build's frames), which logs its cut.
grep -v "TasksActionViewer destroyed. Task:special-travel-event-welcome" "$work/welcome.log" >"$work/welcome-clean.log" || true
expect_clean_logs "$work/welcome-clean.log" "$work/town.log" "$work/collect.log"
echo "time up: the offer, then the winnings; collect ends the trip, hands them over and starts no new trip"
