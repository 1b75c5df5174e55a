#!/usr/bin/env bash
# The friends window with its switch on (dev.features), headless against the local game server: Ben, Cy and Anna
# play once; on the server Anna is friends with Ben and Cy, and each of them sent her energy. Anna, past the board
# lessons, opens the friends window from the town on its messages tab, which lists both gifts, and Accept all takes
# them with their prize flights; the friends tab lists Ben and Cy, and she asks the first of them for energy. The
# server then holds Anna's open ask and both gifts closed.
# Usage: friends_window_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"
window_size=1080x1920

mkdir -p "$work/player" "$work/ben" "$work/cy"
printf 'dev.features = friendFeature\n' | tee "$work/ben/settings.conf" "$work/cy/settings.conf" >"$work/player/settings.conf"
friend_plays() {
  "$game" --headless --frames 220 --size 540x960 --data-root "$data" --data-dir "$work/$1" \
    --server-url "$(server_url)" --input-script "$work/first.txt" >"$work/$1.log" 2>&1 ||
    { echo "$1's game failed"; cat "$work/$1.log"; exit 1; }
}

start_server
printf '200 quit\n' >"$work/first.txt"
friend_plays ben
friend_plays cy
play "$work/first.txt" 220 "$work/first.log"
expect "$work/first.log" 'friendFeature on (dev.features)'
stop_server
keep_only_device_identity
record <<'PY'
by_age = sorted(players, key=lambda pid: players[pid].get("created", 0))
for pid, name in zip(by_age, ("Ben", "Cy")):
    players[pid].setdefault("profile", {})["nickname"] = name
finish_board_lessons(players[by_age[-1]]["mergeData"], "First-Map-Task-Completed")
PY
python3 - "$work/server.db" <<'PY'
import sqlite3, sys, time
db = sqlite3.connect(sys.argv[1])
ids = [pid for (pid,) in db.execute("SELECT id FROM players")]
records = dict(db.execute("SELECT id, record FROM players"))
import json
by_age = sorted(ids, key=lambda pid: json.loads(records[pid]).get("created", 0))
ben, cy, anna = by_age
now = int(time.time() * 1000)
for friend in (ben, cy):
    db.execute("INSERT INTO friendships VALUES (?, ?)", (anna, friend))
    db.execute("INSERT INTO friendships VALUES (?, ?)", (friend, anna))
    db.execute("INSERT INTO friend_requests (request_id, from_id, to_id, request_type, sent_at) VALUES (?, ?, ?, ?, ?)",
               ("gift-" + friend, friend, anna, "send-energy", now))
db.commit()
print(anna, file=open(sys.argv[1] + ".anna", "w"))
PY

start_server
cat >"$work/friends.txt" <<SCRIPT
300 screenshot $shots/01_town.png
310 tap 120 1360
420 screenshot $shots/02_messages_tab.png
420 ui-tree $work/messages_tree.txt
430 tap 310 1603
460 screenshot $shots/03_prize_flights.png
560 screenshot $shots/04_accepted.png
570 tap 310 403
660 screenshot $shots/05_friends_tab.png
660 ui-tree $work/friends_tree.txt
670 tap 795 643
760 screenshot $shots/06_asked.png
780 quit
SCRIPT
play "$work/friends.txt" 800 "$work/friends.log"
expect "$work/friends.log" '/api/friends/get-friends/ Response'
expect "$work/messages_tree.txt" '"path":"FriendsPopUp/[^"]*OneFarmMessage/Title","class":"ui::Label"[^}]*"text":"Cy"'
expect "$work/friends_tree.txt" '"path":"FriendsPopUp/[^"]*Name","class":"ui::Label"[^}]*"text":"Ben"'
expect "$work/friends_tree.txt" '"path":"FriendsPopUp/[^"]*Name","class":"ui::Label"[^}]*"text":"Cy"'
expect "$work/friends.log" '/api/friends/send-request/ Request'
expect "$work/friends.log" '/api/friends/confirm-requests/ Request'
stop_server
cp "$work"/*.log "$shots"/
counts=$(python3 - "$work/server.db" "$(cat "$work/server.db.anna")" <<'PY'
import sqlite3, sys
db, anna = sqlite3.connect(sys.argv[1]), sys.argv[2]
asks = db.execute("SELECT COUNT(*) FROM friend_requests WHERE from_id = ? AND request_type = 'ask-energy' AND closed = 0",
                  (anna,)).fetchone()[0]
gifts = db.execute("SELECT COUNT(*) FROM friend_requests WHERE to_id = ? AND request_type = 'send-energy' AND closed = 1",
                   (anna,)).fetchone()[0]
print(asks, gifts)
PY
)
[ "$counts" = "1 2" ] || { echo "expected Anna's one open ask and two closed gifts, found: $counts"; exit 1; }
expect_clean_logs "$work/friends.log"
