#!/usr/bin/env bash
# A new player's first lessons and first story task, headless against the local game server with the device journal:
# the first-session funnel's steps once each in order, the login report ("Activity Date", "game_open_balance"), the
# segment and the install attribution, the social network's app activation once per start, each merge's
# "merge_item", the story task's coin spend ("Coins Usage", "game_economy" consumed), the server's "userInfo" with the
# merges and the coins spent, and nothing for DeltaDNA.
# Then "no-analytics" is stored: a restart sends no facade event, while the user context and the attribution SDK
# still go.
# Usage: analytics_journal_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"
start_server
accept_terms
echo "dev.adjust.attribution = Organic,Autumn_Campaign,group,banner,tracker" >"$work/player/settings.conf"

# session <script> <frames> <name>: one run with its own journal folder.
session() {
  "$game" --headless --frames "$2" --size "$window_size" --data-root "$data" --data-dir "$work/player" \
    --server-url "$(server_url)" --input-script "$1" --device-journal "$work/$3" >"$work/$3.log" 2>&1 || {
    echo "the game failed"
    cat "$work/$3.log"
    exit 1
  }
}

# The welcome, the merge lesson's three merges; then the producer, the two board tasks and the first story task,
# whose 50 coins are spent, with the frames its save needs to reach the server.
cat >"$work/first.txt" <<SCRIPT
450 drag 540 1018 668 1018 12
540 drag 412 1018 668 1018 12
630 drag 668 1018 284 1146 12
800 quit
SCRIPT
session "$work/first.txt" 820 first
cat >"$work/second.txt" <<SCRIPT
310 tap 284 1146
330 tap 284 1146
350 tap 284 1146
430 drag 412 1018 540 1018 12
520 drag 540 1018 540 890 12
630 tap 594 1504
700 tap 305 264
850 tap 284 1146
880 tap 284 1146
910 tap 284 1146
940 tap 284 1146
1010 drag 412 1018 540 1018 12
1080 drag 540 890 284 1018 12
1150 drag 540 1018 284 1018 12
1270 tap 594 1632
1340 tap 305 264
1510 tap 120 74
1590 tap 860 523
2580 tap 540 1500
2680 tap 540 1500
2780 tap 540 1500
2880 tap 540 1500
3030 tap 540 1740
3180 tap 950 1380
4600 quit
SCRIPT
session "$work/second.txt" 4620 second
stop_server

python3 - "$work/first/device_journal.jsonl" "$work/second/device_journal.jsonl" <<'PY'
import json, sys
lines = [json.loads(line) for path in sys.argv[1:] for line in open(path, encoding="utf-8")]
devtodev = [line["argument"] for line in lines if line.get("call", "").endswith("UDevToDev")]
def pairs(parcel):
    return {p["key"]: p["value"] for p in (parcel.get("data") or {}).get("list", [])}
def events(name):
    return [pairs(p) for p in devtodev if p["method"] == "CustomEvent" and p["arguments"]["event"] == name]
def fail(message):
    sys.exit(message)

steps = [pairs(p)["stepId"] for p in devtodev if p["method"] == "Tutorial" and "data" in p]
print("funnel steps:", steps)
if steps != list(range(1, len(steps) + 1)) or len(steps) < 12:
    fail(f"the funnel's steps are not each once in order: {steps}")
activity = events("Activity Date")
if len(activity) != 2 or any(set(a) - {"launch", "level"} != {"dayId", "date", "analyticsVersion"} or
                             a["analyticsVersion"] != 2 for a in activity):
    fail(f"one Activity Date per start: {activity}")
balance = events("game_open_balance")
if len(balance) != 2 or any(b["live_op"] != "" or b["live_op_detail"] != "" for b in balance):
    fail(f"game_open_balance: {balance}")
segments = events("user_segment")
if [s["segment_id"] for s in segments] != ["RVCap.default"]:
    fail(f"user_segment once per device: {segments}")
attribution = events("adjustAttribution")
if not attribution or attribution[0].get("acquisitionChannel") != "Organic" or \
        attribution[0].get("adjAttrCampaign") != "Autumn_Campaign":
    fail(f"adjustAttribution: {attribution}")
merges = events("merge_item")
print("merges:", [m["merge_item_cnt"] for m in merges])
if not merges or merges[0]["merge_item_cnt"] != 1 or \
        not {"item_type", "item_level", "item_name", "live_op", "live_op_detail"} <= set(merges[0]):
    fail(f"merge_item: {merges[:1]}")
firebase = [line["argument"] for line in lines if line.get("call", "").endswith("UFirebaseAnalytics")]
fire_merge = [pairs(p) for p in firebase if p.get("arguments", {}).get("event") == "merge_item"]
if not fire_merge or not {"launch", "level"} <= set(fire_merge[0]):
    fail("Firebase's merge_item lacks launch and level")
usage = events("Coins Usage")
consumed = [e for e in events("game_economy") if e["resource_name"] == "coins" and e["source_type"] == "consumed"]
if not usage or not consumed:
    fail(f"the coin spend: {usage} {consumed}")
if any(line.get("analytics") == "DeltaDNA" for line in lines):
    fail("something reached DeltaDNA")
activations = [line for line in lines if line.get("analytics") == "Facebook" and
               line.get("event") == "fb_mobile_activate_app"]
if len(activations) != 2:
    fail(f"the social network's app activation once per start: {activations}")
json.dump({"merges": merges[-1]["merge_item_cnt"], "coins": sum(u["coins"] for u in usage)},
          open(sys.argv[1] + ".expected", "w"))
PY
expected=$(cat "$work/first/device_journal.jsonl.expected")
record "$expected" <<'PY'
expected = json.loads(args[0])
info = next(iter(players.values()))["coreData"]["userInfo"]
info = json.loads(info) if isinstance(info, str) else info
print("server userInfo:", info.get("mergedItems"), info.get("coinsSpent"))
if info.get("mergedItems") != expected["merges"] or info.get("coinsSpent") != expected["coins"]:
    raise SystemExit(f"the server's userInfo {info} is not {expected}")
PY

# With "no-analytics" stored, a restart reports to no facade provider; the user context and the SDK start still go.
python3 - "$work/player/preferences.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT OR REPLACE INTO preferences VALUES ('bellwick.no-analytics', 1)")
db.commit()
PY
start_server
echo "400 quit" >"$work/third.txt"
session "$work/third.txt" 420 third
stop_server
python3 - "$work/third/device_journal.jsonl" <<'PY'
import json, sys
lines = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
parcels = [line["argument"] for line in lines if isinstance(line.get("argument"), dict)]
reports = [p for p in parcels if p.get("method") in ("CustomEvent", "logEvent", "Tutorial")]
if reports:
    sys.exit(f"facade events with no-analytics stored: {reports[:3]}")
if not any(p.get("method") == "setUserId" for p in parcels):
    sys.exit("the user context did not go out")
if not any(line.get("analytics") == "Adjust" and line.get("call") == "start" for line in lines):
    sys.exit("the attribution SDK did not start")
print("no facade event after the restart with no-analytics")
PY
expect_clean_logs "$work"/first.log "$work"/second.log "$work"/third.log
