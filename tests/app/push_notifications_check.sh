#!/usr/bin/env bash
# Local notifications over the device's notification store, headless against the local game server:
# 1. With this build's switches the DevToDev plug-in's token makes notifications ready, the launch's cancels reach
#    the store in order and rewrite "offline.pushes", and nothing is scheduled.
# 2. A start from a shown "day1" "v2" notification reports "notification_open" once, without the live event.
# 3. With the switch on, the launch leaves the 25 reminders in the store and in "offline.pushes"; a restart cancels
#    them and plans 25 new ones.
# 4. --fire-due-notifications shows a due one and exits.
# Usage: push_notifications_check.sh <bellwick> <bellwick-server> <data folder> [frames]
set -euo pipefail
frames=${4:-300}

source "$(dirname "$0")/check_support.sh"
start_server
store="$work/player/notifications.db"
journal="$work/journal/device_journal.jsonl"

# run <log>: one headless start of the player with the journal written afresh; extra arguments go to the game.
run() {
  local log=$1
  shift
  accept_terms
  rm -rf "$work/journal"
  "$game" --headless --frames "$frames" --data-root "$data" --data-dir "$work/player" \
    --server-url "$(server_url)" --device-journal "$work/journal" "$@" >"$log" 2>&1 || {
    echo "the game failed"
    cat "$log"
    exit 1
  }
}

# 1. This build's switches.
run "$work/shipped.log"
expect "$work/shipped.log" "\[PushNotifications\] onPushesReady True"
python3 - "$journal" "$work/shipped.log" <<'PY'
import json, sys
lines = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
asked = [i for i, line in enumerate(lines)
         if isinstance(line.get("argument"), dict) and line["argument"].get("method") == "SetPushTokenCallback"]
if len(asked) != 1:
    sys.exit(f"SetPushTokenCallback was sent {len(asked)} times")
requests = [(i, line) for i, line in enumerate(lines) if "notifications" in line]
cancels = [line["group"] for _, line in requests if line["notifications"] == "cancel"]
expected = ["fullEnergy", "halfEnergy", "generator", "chest", "uncompletedTask", "coinsPopUpRewarded", "dailyBonus"]
print("cancels:", cancels)
if cancels != expected:
    sys.exit(f"the launch's cancels are {cancels}, not {expected}")
if any(line["notifications"] == "send" for _, line in requests):
    sys.exit("a notification was scheduled with the switch off")
if min(i for i, _ in requests) < asked[0]:
    sys.exit("the store was used before the token was asked for")
saved = [line for line in open(sys.argv[2], encoding="utf-8") if "[PushNotifications] offline.pushes " in line]
last = json.loads(saved[-1].split("offline.pushes ", 1)[1])
if [entry["pushCategory"] for entry in last["pushes"]] != expected or any(e["pushIds"] for e in last["pushes"]):
    sys.exit(f"offline.pushes was left as {last}")
PY
expect_clean_logs "$work/shipped.log"

# 2. A start from a shown notification.
python3 - "$store" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT INTO notifications (channel, title, text, group_name, intent_data, fire_time, state) "
           "VALUES ('notifications', 'The dog and I are missing you.', 'Come back!', 'day1', "
           "'{\"category\":\"day1\",\"variant\":\"v2\"}', 1, 'shown')")
db.commit()
print(db.execute("SELECT max(id) FROM notifications").fetchone()[0], file=open(sys.argv[1] + ".id", "w"))
PY
run "$work/opened.log" --open-notification "$(cat "$store.id")"
python3 - "$work/opened.log" "$journal" <<'PY'
import json, sys
reports = [line for line in open(sys.argv[1], encoding="utf-8") if "logEvent notification_open" in line]
if len(reports) != 1:
    sys.exit(f"notification_open was reported {len(reports)} times")
line = reports[0]
for part in ("notification_id=(string)day1 ", "notification_name=(string)day1.v2 "):
    if part not in line:
        sys.exit(f"the report lacks {part}: {line}")
if "live_op" in line:
    sys.exit(f"the report carries the live event: {line}")
events = [line for line in open(sys.argv[2], encoding="utf-8")
          if "UDevToDev" in line and "notification_open" in line]
if len(events) != 1:
    sys.exit(f"DevToDev received notification_open {len(events)} times")
print("reported:", line.strip())
PY
run "$work/unknown.log" --open-notification 999999
expect "$work/unknown.log" "No shown notification 999999 to open the game from"
expect "$work/unknown.log" "\[PushAndroid\] lastNotification null"

# 3. The switch on.
echo "dev.features = pushNotifications" >"$work/player/settings.conf"
count_reminders() {
  python3 - "$store" "$1" <<'PY'
import json, sqlite3, sys
from collections import Counter
db = sqlite3.connect(sys.argv[1])
rows = db.execute("SELECT id, group_name FROM notifications WHERE state = 'scheduled'").fetchall()
groups = Counter(group for _, group in rows)
expected = {"day1": 2, "day4": 2, "day10": 4, "day30": 16, "day0": 1}
if dict(groups) != expected:
    sys.exit(f"the store holds {dict(groups)}, not {expected}")
saved = [line for line in open(sys.argv[2], encoding="utf-8") if "[PushNotifications] offline.pushes " in line]
stored = {e["pushCategory"]: sorted(int(i) for i in e["pushIds"])
          for e in json.loads(saved[-1].split("offline.pushes ", 1)[1])["pushes"] if e["pushIds"]}
by_group = {}
for row_id, group in rows:
    by_group.setdefault(group, []).append(row_id)
if stored != {group: sorted(ids) for group, ids in by_group.items()}:
    sys.exit(f"offline.pushes lists {stored}, the store {by_group}")
print(" ".join(str(row_id) for row_id, _ in rows))
PY
}
run "$work/on_first.log"
first=$(count_reminders "$work/on_first.log")
run "$work/on_second.log"
second=$(count_reminders "$work/on_second.log")
python3 - "$first" "$second" <<'PY'
import sys
first, second = (set(map(int, text.split())) for text in sys.argv[1:3])
if len(first) != 25 or len(second) != 25 or first & second:
    sys.exit(f"the restart did not replace the 25 reminders: {sorted(first)} then {sorted(second)}")
print("25 reminders, replaced by 25 new ones")
PY
expect_clean_logs "$work/on_first.log" "$work/on_second.log"

# 4. A due notification is shown by --fire-due-notifications, which exits without starting the game.
due=$(python3 - "$store" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
row = db.execute("SELECT min(id) FROM notifications WHERE group_name = 'day1' AND state = 'scheduled'").fetchone()[0]
db.execute("UPDATE notifications SET fire_time = 1 WHERE id = ?", (row,))
db.commit()
print(row)
PY
)
rm -rf "$work/journal"
"$game" --headless --data-root "$data" --data-dir "$work/player" --device-journal "$work/journal" \
  --fire-due-notifications >"$work/fire.log" 2>&1 || { echo "the game failed"; cat "$work/fire.log"; exit 1; }
expect "$journal" "\"notifications\":\"shown\",\"id\":$due,\"group\":\"day1\""
python3 - "$store" "$due" "$work/fire.log" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
states = dict(db.execute("SELECT state, count(*) FROM notifications GROUP BY state").fetchall())
if db.execute("SELECT state FROM notifications WHERE id = ?", (int(sys.argv[2]),)).fetchone()[0] != "shown":
    sys.exit("the due notification was not shown")
if states.get("scheduled") != 24:
    sys.exit(f"the other reminders changed: {states}")
if any("Load Result" in line for line in open(sys.argv[3], encoding="utf-8")):
    sys.exit("--fire-due-notifications started the game")
print("shown:", sys.argv[2])
PY
