#!/usr/bin/env bash
# A friend request sent from a visit, headless against the local game server with the friends switch on
# (dev.features): Ben plays once; Anna, past the board lessons, opens the town, visits the first other player
# (the development Visit button) and taps Add friend. The server then holds Anna's friend request to Ben, and
# Ben's next log-in loads it: Ben accepts nothing here, so the request stays open and is asked for again.
# Usage: friends_visit_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"

mkdir -p "$work/player" "$work/ben"
printf 'dev.features = friendFeature\n' | tee "$work/player/settings.conf" >"$work/ben/settings.conf"
ben() {
  "$game" --headless --frames "$2" --size "$window_size" --data-root "$data" --data-dir "$work/ben" \
    --server-url "$(server_url)" --input-script "$1" >"$3" 2>&1 || { echo "Ben's game failed"; cat "$3"; exit 1; }
}

start_server
printf '200 quit\n' >"$work/first.txt"
ben "$work/first.txt" 220 "$work/ben_first.log"
play "$work/first.txt" 220 "$work/first.log"
expect "$work/first.log" 'friendFeature on (dev.features)'
stop_server
keep_only_device_identity
record <<'PY'
newest = max(players, key=lambda pid: players[pid].get("created", 0))
finish_board_lessons(players[newest]["mergeData"], "First-Map-Task-Completed")
PY

start_server
cat >"$work/visit.txt" <<SCRIPT
300 screenshot $shots/01_town.png
300 ui-tree $work/town_tree.txt
310 tap 120 1560
700 screenshot $shots/02_visit.png
700 ui-tree $work/visit_tree.txt
710 tap 960 1700
760 screenshot $shots/03_request_sent.png
800 quit
SCRIPT
play "$work/visit.txt" 820 "$work/visit.log"
expect "$work/visit.log" '/api/friends/send-request/ Request'
expect "$work/visit_tree.txt" '"path":"FriendVisitScene[^"]*ButtonAddFriend"'
printf '300 quit\n' >"$work/again.txt"
ben "$work/again.txt" 320 "$work/ben_again.log"
expect "$work/ben_again.log" '/api/friends/get-requests/ Response'
stop_server
cp "$work"/*.log "$shots"/
open=$(python3 - "$work/server.db" <<'PY'
import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute(
    "SELECT COUNT(*) FROM friend_requests WHERE request_type = 'friend-request' AND closed = 0").fetchone()[0])
PY
)
[ "$open" = 1 ] || { echo "expected one open friend request, found $open"; exit 1; }
expect_clean_logs "$work/visit.log" "$work/ben_again.log"
