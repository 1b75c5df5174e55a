#!/usr/bin/env bash
# An energy producer on the running main board, headless against the local game server with scripted touches:
# a new player's merge lesson makes the level-3 toolbox. With the record's energy then set to 0, the producer
# lesson's tap produces nothing and opens the energy pop-up in its free refill lesson, whose refill gives 100
# without a crystal charge or a higher price step; the next tap produces and spends one energy, and the server's
# record then holds 99 with the next energy due 120000 ms after the tap.
# Screenshots go to $BW_SHOT_DIR when it is set.
# Usage: energy_producer_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
# The refill button of the energy pop-up, in design units.
REFILL="310 1160"
game=$1
server=$2
data=$3

work=$(mktemp -d)
shots=${BW_SHOT_DIR:-$work/shots}
mkdir -p "$shots"
port_file="$work/port"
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
trap 'stop_server; rm -rf "$work"' EXIT

# play <script> <frames> <log>: one session of the same player.
play() {
  "$game" --headless --frames "$2" --size 540x960 --data-root "$data" --data-dir "$work/player" \
    --server-url "http://127.0.0.1:$(cat "$port_file")" --input-script "$1" >"$3" 2>&1 || {
    echo "the game failed"
    cat "$3"
    exit 1
  }
}
expect() {
  grep -q -- "$2" "$1" || { echo "missing in $1: $2"; grep -Ev "ALSA|Remote config|Load Result|Loading Scene" "$1" | tail -40; exit 1; }
}
now_ms() { date +%s%3N; }

# record <query>: a value of the server's stored record (the server must be stopped or idle).
record() {
  python3 - "$work/server.db" "$1" <<'PY'
import json, sqlite3, sys
def part(value):
    return json.loads(value) if isinstance(value, str) else (value or {})
(record,) = sqlite3.connect(sys.argv[1]).execute("SELECT record FROM players").fetchone()
player = json.loads(record)
merge = player.get("mergeData", {})
energy = part(merge.get("energyInfo"))
query = sys.argv[2]
if query == "energy":
    print(energy.get("energy", 100), energy.get("nextEnergyTime", 0), energy.get("energyRefillStep", 0))
elif query == "crystals":
    print(part(player.get("coreData")).get("crystals", "?"))
elif query == "produced":
    # What the toolbox makes: tools and paints, counted in the stored boards.
    tables = json.dumps(merge.get("mergeTables", []))
    print(tables.count("tool:") + tables.count("paint:"))
elif query == "record":
    print(json.dumps(player, indent=1))
PY
}
# set_energy <amount> <next energy time>: the server's stored energy, as a change on the server would make it.
set_energy() {
  python3 - "$work/server.db" "$1" "$2" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
(player, text) = db.execute("SELECT id, record FROM players").fetchone()
record = json.loads(text)
merge = record["mergeData"]
raw = merge.get("energyInfo")
energy = json.loads(raw) if isinstance(raw, str) else dict(raw or {})
energy["energy"] = int(sys.argv[2])
# Below 100 without a next energy time the whole room would be owed at once.
energy["nextEnergyTime"] = int(sys.argv[3])
merge["energyInfo"] = json.dumps(energy) if isinstance(raw, str) else energy
db.execute("UPDATE players SET record = ? WHERE id = ?", (json.dumps(record), player))
db.commit()
PY
}

start_server
# The merge lesson: three merges up to the level-3 toolbox, moved to its cell; the producer lesson follows. The
# run lasts until the pending actions are delivered.
cat >"$work/first.txt" <<SCRIPT
250 drag 540 1018 668 1018 12
340 drag 412 1018 668 1018 12
430 drag 668 1018 284 1146 12
560 screenshot $shots/01_producer_lesson.png
1500 quit
SCRIPT
play "$work/first.txt" 1520 "$work/first.log"
expect "$work/first.log" 'Tutorial Finished {"name":"How-To-Merge"}'
stop_server
read -r energy _ step <<<"$(record energy)"
[ "$energy" = 100 ] || { echo "a new player starts with 100 energy, the record holds $energy"; exit 1; }
produced=$(record produced)
crystals=$(record crystals)

# The record's energy at 0, the next one due long after the run.
set_energy 0 $(($(now_ms) + 900000))
start_server
# The producer lesson's taps: the first selects, the second finds no energy and opens the energy pop-up in its
# free refill lesson; its refill button gives 100; a tap then produces, and the run lasts until the pending
# actions are delivered.
cat >"$work/second.txt" <<SCRIPT
300 tap 284 1146
330 tap 284 1146
520 screenshot $shots/02_energy_pop_up_lesson.png
530 ui-tree $work/pop_up.tree
540 tap $REFILL
760 screenshot $shots/03_refilled.png
780 tap 284 1146
900 screenshot $shots/04_produced.png
1900 quit
SCRIPT
before=$(now_ms)
play "$work/second.txt" 1920 "$work/second.log"
after=$(now_ms)
stop_server
expect "$work/second.log" '\[Analytics\] Open Energy PopUp energy=0'
grep -q '"path":"[^"]*EnergyPopUp[^"]*/Arrow"' "$work/pop_up.tree" || {
  echo "the energy pop-up did not open in its free refill lesson"
  grep -o '"path":"[^"]*EnergyPopUp[^"]*"' "$work/pop_up.tree" | head
  exit 1
}
read -r energy next step_after <<<"$(record energy)"
[ "$energy" = 99 ] || { echo "the free refill gives 100 and one production spends one: the server holds $energy"; exit 1; }
[ "$(record produced)" = $((produced + 1)) ] || {
  echo "only the tap after the refill produces: $produced -> $(record produced)"
  exit 1
}
if [ "$next" -lt $((before + 120000)) ] || [ "$next" -gt $((after + 120000)) ]; then
  echo "the next energy is due 120000 ms after the tap: $next is outside $((before + 120000))..$((after + 120000))"
  exit 1
fi
[ "$step_after" = "$step" ] || { echo "the free refill raised the price step: $step -> $step_after"; exit 1; }
[ "$(record crystals)" = "$crystals" ] || { echo "the free refill charged crystals: $crystals -> $(record crystals)"; exit 1; }
echo "at 0 energy the pop-up opened in its lesson, refilled 100 for free; one production left 99, next energy" \
  "$((next - after)) to $((next - before)) ms after the run's ends"
