# Shared set-up of the headless program checks, sourced with the check's arguments:
# <bellwick> <bellwick-server> <data folder>.
# Screenshots go to $BW_SHOT_DIR when it is set; the work folder stays when $BW_KEEP_WORK is set.
game=$1
server=$2
data=$3
work=$(mktemp -d)
shots=${BW_SHOT_DIR:-$work/shots}
mkdir -p "$shots"
port_file="$work/port"
window_size=540x960
server_pid=

start_server() {
  rm -f "$port_file"
  "$server" --port 0 --port-file "$port_file" --db "$work/server.db" >>"$work/server.log" 2>&1 &
  server_pid=$!
  for _ in $(seq 200); do [ -s "$port_file" ] && return; sleep 0.05; done
  echo "the local game server did not start"
  cat "$work/server.log"
  exit 1
}
stop_server() {
  kill "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
}
trap 'stop_server; [ -n "${BW_KEEP_WORK:-}" ] || rm -rf "$work"' EXIT

server_url() { echo "http://127.0.0.1:$(cat "$port_file")"; }

# accept_terms [player folder]: the player's preferences hold the terms consent, as after Accept on the first
# start (a check that plays the terms window sets BW_ASK_TERMS).
accept_terms() {
  [ -n "${BW_ASK_TERMS:-}" ] && return
  local folder=${1:-$work/player}
  mkdir -p "$folder"
  python3 - "$folder/preferences.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID")
db.execute("INSERT OR IGNORE INTO preferences VALUES ('bellwick.terms.privacy.consent', '01/01/2026 12:00:00')")
db.commit()
PY
}
# quiet_prompts [player folder]: the launch's rate, like and invite prompts count as just shown, so checks of other
# screens see the town's launch without them (a check of the prompts sets BW_SHOW_PROMPTS).
quiet_prompts() {
  [ -n "${BW_SHOW_PROMPTS:-}" ] && return
  local folder=${1:-$work/player}
  mkdir -p "$folder"
  python3 - "$folder/preferences.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID")
for key, value in (("rate.shown", 1000000), ("invite.shown", 1000000), ("like.shown", 1)):
    db.execute("INSERT OR REPLACE INTO preferences VALUES (?, ?)", ("bellwick." + key, value))
db.commit()
PY
}
# play <script> <frames> <log> [ui tree]: one session of the same player at $window_size.
play() {
  accept_terms
  quiet_prompts
  local tree=()
  [ $# -ge 4 ] && tree=(--ui-tree "$4")
  "$game" --headless --frames "$2" --size "$window_size" --data-root "$data" --data-dir "$work/player" \
    --server-url "$(server_url)" --input-script "$1" "${tree[@]}" >"$3" 2>&1 || {
    echo "the game failed"
    cat "$3"
    exit 1
  }
}
# deliver_new_player: a new player's record on the server. What a session queues is delivered at the next log-in
# or 15 s after a save that asks for it, so a second session of 20 s delivers the first one's records and its own
# board save. The server is stopped afterwards, ready for the record to be changed.
deliver_new_player() {
  start_server
  echo "280 quit" >"$work/first.txt"
  play "$work/first.txt" 300 "$work/first.log"
  echo "1280 quit" >"$work/first_again.txt"
  play "$work/first_again.txt" 1300 "$work/first_again.log"
  stop_server
}
# deliver_player_past_lessons: deliver_new_player, then the record at level 3 with every board lesson and the
# first three map tasks' lessons finished, so that the town opens without a lesson.
deliver_player_past_lessons() {
  deliver_new_player
  record <<'PY'
for player in players.values():
    merge = player.setdefault("mergeData", {})
    finish_board_lessons(merge, "First-Map-Task-Completed", "Second-Task-Completed", "Third-Task-Completed")
    merge["experienceInfo"] = {"level": 3}
PY
}
# expect <file> <pattern>: fails with the file's tail when the pattern is missing.
expect() {
  grep -q -- "$2" "$1" || { echo "missing in $1: $2"; grep -Ev "ALSA|Remote config|Load Result|Loading Scene" "$1" | tail -40; exit 1; }
}
# expect_clean_logs <log>...: fails on any error or exception line of the game's log and on any placeholder drawn
# for a picture it lacks, naming each once.
expect_clean_logs() {
  local found
  found=$(grep -hE '^(error|exception): |No image for sprite' "$@" | sort | uniq -c || true)
  [ -z "$found" ] || { echo "the logs hold errors or placeholders:"; echo "$found" | head -40; exit 1; }
}
# keep_only_device_identity: the player's device keeps its identity and nothing else, so that nothing it queued
# is laid over a record set on the server afterwards.
keep_only_device_identity() {
  python3 - "$work/player/preferences.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("DELETE FROM preferences WHERE key NOT IN ('bellwick.UID5', 'bellwick.local-player.migrated', "
           "'bellwick.terms.privacy.consent')")
db.commit()
PY
}
# record [args...] <<'PY' body: runs the python body read from stdin with `players` (id -> parsed record) and
# `args` over the server's records (the server must be stopped or idle); the records it changes are stored back.
# The body may call `finish_board_lessons(merge, *more)`: every board lesson (and `more`) marked finished.
record() {
  python3 - "$work/server.db" "$(cat)" "$@" <<'PY'
import json, sqlite3, sys
BOARD_LESSONS = ["Welcome-Dialog", "How-To-Merge", "Generators-Usage", "Second-Generator-Usage",
                 "First-Board-Task-Completed", "Second-Board-Task-Completed", "Merge-Experience", "Open-Chest",
                 "Speed-Up-Item", "Add-Prize-Item", "Free-Energy", "Put-Item-Into-Storage", "Info-Button",
                 "Tutorial-Shop", "Tutorial-Duplicate", "Tutorial-Full-Pocket", "Tutorial-Skip-Time-Booster",
                 "Tutorial-Breakdown-Booster"]
def finish_board_lessons(merge, *more):
    finished = merge.setdefault("tutorialStatuses", {}).setdefault("finishedTutorials", [])
    for lesson in BOARD_LESSONS + list(more):
        if lesson not in finished:
            finished.append(lesson)
db = sqlite3.connect(sys.argv[1])
stored = dict(db.execute("SELECT id, record FROM players"))
players = {pid: json.loads(text) for pid, text in stored.items()}
args = sys.argv[3:]
exec(sys.argv[2])
for pid, player in players.items():
    if player != json.loads(stored[pid]):
        db.execute("UPDATE players SET record = ? WHERE id = ?", (json.dumps(player), pid))
db.commit()
PY
}
