#!/usr/bin/env bash
# The weekend tournament from the town, headless against the local game server with 30 other players, two of them
# the player's friends. In this build nothing reaches "/api/tournament/get-players/". In a development run whose
# "dev.features" names weekendTournamentFeature a player of level 3 gets a tournament matched with 24 players
# (never a friend); the next log-in shows its town button and leaderboard; after the end a claim gives the first
# place's reward on the server and closes the tournament. Screenshots go to $BW_SHOT_DIR when it is set.
# Usage: weekend_tournament_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"
window_size=1080x1920

deliver_new_player
record <<'PY'
for player in players.values():
    merge = player.setdefault("mergeData", {})
    finish_board_lessons(merge, "First-Map-Task-Completed", "Second-Task-Completed", "Third-Task-Completed")
    merge["experienceInfo"] = {"level": 3}
PY
# Thirty other players of levels 3 to 9, the first two the player's friends.
python3 - "$work/server.db" "$work/players.json" <<'PY'
import json, sqlite3, sys, uuid
db = sqlite3.connect(sys.argv[1])
(me, text), = db.execute("SELECT id, record FROM players").fetchall()
others = []
for i in range(30):
    pid = str(uuid.uuid4())
    other = json.loads(text)
    other["fullId"] = pid
    other["displayId"] = pid[:8].upper()
    other.setdefault("profile", {}).update({"nickname": f"Rival {i + 1}", "avatar": i % 9 + 1})
    other["mergeData"]["experienceInfo"] = {"level": 3 + i % 7}
    db.execute("INSERT INTO players (id, record) VALUES (?, ?)", (pid, json.dumps(other)))
    others.append(pid)
for friend in others[:2]:
    db.execute("INSERT INTO friendships (player_id, friend_id) VALUES (?, ?)", (me, friend))
    db.execute("INSERT INTO friendships (player_id, friend_id) VALUES (?, ?)", (friend, me))
db.commit()
json.dump({"me": me, "others": others}, open(sys.argv[2], "w"))
PY
keep_only_device_identity
# mine <python body>: runs the body over the player's own record `me` (changes are stored back) and `others`.
mine() {
  python3 - "$work/server.db" "$work/players.json" "$(cat)" <<'PY'
import json, sqlite3, sys, time
db = sqlite3.connect(sys.argv[1])
ids = json.load(open(sys.argv[2]))
text = db.execute("SELECT record FROM players WHERE id = ?", (ids["me"],)).fetchone()[0]
me = json.loads(text)
others = ids["others"]
now = int(time.time() * 1000)
exec(sys.argv[3])
if me != json.loads(text):
    db.execute("UPDATE players SET record = ? WHERE id = ?", (json.dumps(me), ids["me"]))
    db.commit()
PY
}

start_server
echo "700 quit" >"$work/off.txt"
play "$work/off.txt" 720 "$work/off.log"
stop_server
if grep -q "get-players" "$work/server.log" "$work/off.log"; then echo "the switched-off build asked for players"; exit 1; fi
mine <<'PY'
if me.get("ongoingEvents", {}).get("tournamentMatches"):
    raise SystemExit("the switched-off build stored a match")
PY
echo "this build: the log-in runs and nothing asks for tournament players"

printf 'dev.features = weekendTournamentFeature\n' >"$work/player/settings.conf"
start_server
printf '700 screenshot %s\n1280 quit\n' "$shots/tournament_town_started.png" >"$work/start.txt"
play "$work/start.txt" 1300 "$work/start.log"
expect "$work/start.log" "\[GameFeatures\] weekendTournamentFeature on (dev.features)"
echo "1280 quit" >"$work/deliver.txt"
play "$work/deliver.txt" 1300 "$work/deliver.log"
stop_server
mine <<'PY'
events = me.get("ongoingEvents", {})
tournament = events.get("weekendTournament", {})
matches = events.get("tournamentMatches", [])
if not tournament.get("isMatchingDone") or not tournament.get("startTime"):
    raise SystemExit(f"no matched tournament on the server: {tournament}")
if len(tournament.get("playerEasings", [])) != 24:
    raise SystemExit("the tournament holds no 24 easings")
match = [m for m in matches if m.get("tournamentId") == tournament.get("id")]
if len(match) != 1 or len(match[0]["playerIds"]) != 24:
    raise SystemExit(f"the match is {match}")
if set(match[0]["playerIds"]) & set(others[:2]):
    raise SystemExit("a friend was matched")
PY
echo "development run: a tournament is stored, matched with 24 players, no friend among them"

# The next log-in reloads the match: the town shows the button, which opens the leaderboard; its "?" opens the
# how-to-play window in the tournament's layout.
start_server
cat >"$work/board.txt" <<SCRIPT
600 screenshot $shots/tournament_town_button.png
610 tap 120 733
700 ui-tree $work/board-tree.txt
700 screenshot $shots/tournament_leaderboard_in_progress.png
710 tap 120 343
800 screenshot $shots/tournament_how_to_play.png
810 ui-tree $work/how-tree.txt
820 quit
SCRIPT
play "$work/board.txt" 840 "$work/board.log"
stop_server
expect "$work/board-tree.txt" "WeekendTournamentLeaderboardPopUp"
rows=$(grep -c 'ItemList/TournamentPlayerRow/Place"' "$work/board-tree.txt" || true)
[ "$rows" -eq 25 ] || { echo "the leaderboard shows $rows rows, not 25"; exit 1; }
expect "$work/how-tree.txt" "HowToPlayPopUp"
echo "development run: the next log-in shows the button and a leaderboard of 25 rows"

# At the end with 150 tasks the player is first: the claim gives the first place's reward on the server (its
# energy too) and closes the tournament; a session of this build then delivers the claim without starting the next tournament.
keep_only_device_identity
mine <<'PY'
tournament = me["ongoingEvents"]["weekendTournament"]
tournament["startTime"] = now - 73 * 3_600_000
tournament["lastLeaderboardUpdate"] = tournament["startTime"]
tournament["playerCompletedTasks"] = 150
core = me.setdefault("coreData", {})
core["crystals"] = 0
# The server's own match ended with the tournament.
db.execute("UPDATE grant_budgets SET granted = granted - ? WHERE player_id = ? AND kind = ?",
           (73 * 3_600_000, ids["me"], "weekendTournament.latestMatch"))
if db.total_changes == 0:
    raise SystemExit("the server noted no match of the tournament")
db.commit()
PY
start_server
cat >"$work/claim.txt" <<SCRIPT
600 tap 120 733
700 screenshot $shots/tournament_leaderboard_finished.png
710 tap 540 1608
800 screenshot $shots/tournament_leaderboard_rewards_claim.png
810 tap 540 1608
900 screenshot $shots/tournament_town_after_claim.png
1280 quit
SCRIPT
play "$work/claim.txt" 1300 "$work/claim.log"
# Delivered by a session of this build, whose town would not start the next tournament.
rm "$work/player/settings.conf"
play "$work/deliver.txt" 1300 "$work/deliver2.log"
stop_server
mine <<'PY'
tournament = me["ongoingEvents"]["weekendTournament"]
if not tournament.get("isFinished"):
    raise SystemExit(f"the tournament is not closed: {tournament}")
core = me["coreData"]
if core.get("crystals") != 100:
    raise SystemExit(f"the server holds {core.get('crystals')} crystals, not 100")
boosters = {b["currency"]: b["amount"] for b in core.get("balances", {}).get("list", [])}
if boosters.get("breakdown") != 5 or boosters.get("supercharger") != 5:
    raise SystemExit(f"the server holds the boosters {boosters}, not 5 and 5")
energy = me["mergeData"].get("energyInfo", {})
if energy.get("energy", 0) < 300 or energy.get("boughtEnergy", 0) != 0:
    raise SystemExit(f"the claim's 300 energy did not reach the server's energy: {energy}")
PY
expect_clean_logs "$work/start.log" "$work/board.log" "$work/claim.log"
echo "development run: the claim gives the reward on the server and closes the tournament"
