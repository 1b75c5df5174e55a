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

source "$(dirname "$0")/check_support.sh"

now_ms() { date +%s%3N; }

# stored <query>: a value of the server's stored record (the server must be stopped or idle).
stored() {
  record "$1" <<'PY'
def part(value):
    return json.loads(value) if isinstance(value, str) else (value or {})
player = next(iter(players.values()))
merge = player.get("mergeData", {})
energy = part(merge.get("energyInfo"))
query = args[0]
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
  record "$1" "$2" <<'PY'
merge = next(iter(players.values()))["mergeData"]
raw = merge.get("energyInfo")
energy = json.loads(raw) if isinstance(raw, str) else dict(raw or {})
energy["energy"] = int(args[0])
# Below 100 without a next energy time the whole room would be owed at once.
energy["nextEnergyTime"] = int(args[1])
merge["energyInfo"] = json.dumps(energy) if isinstance(raw, str) else energy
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
expect "$work/first.log" 'logEvent Tutorial Finished.*name=(string)How-To-Merge'
stop_server
read -r energy _ step <<<"$(stored energy)"
[ "$energy" = 100 ] || { echo "a new player starts with 100 energy, the record holds $energy"; exit 1; }
produced=$(stored produced)
crystals=$(stored crystals)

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
read -r energy next step_after <<<"$(stored energy)"
[ "$energy" = 99 ] || { echo "the free refill gives 100 and one production spends one: the server holds $energy"; exit 1; }
[ "$(stored produced)" = $((produced + 1)) ] || {
  echo "only the tap after the refill produces: $produced -> $(stored produced)"
  exit 1
}
if [ "$next" -lt $((before + 120000)) ] || [ "$next" -gt $((after + 120000)) ]; then
  echo "the next energy is due 120000 ms after the tap: $next is outside $((before + 120000))..$((after + 120000))"
  exit 1
fi
[ "$step_after" = "$step" ] || { echo "the free refill raised the price step: $step -> $step_after"; exit 1; }
[ "$(stored crystals)" = "$crystals" ] || { echo "the free refill charged crystals: $crystals -> $(stored crystals)"; exit 1; }
echo "at 0 energy the pop-up opened in its lesson, refilled 100 for free; one production left 99, next energy" \
  "$((next - after)) to $((next - before)) ms after the run's ends"
