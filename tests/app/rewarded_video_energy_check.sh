#!/usr/bin/env bash
# A rewarded video for energy, headless against the local game server with the device journal: a player past the
# lessons at 0 energy opens the energy pop-up from the town's top panel and taps its video button. With the
# scripted ad network finishing each video after 120 frames, the ad plug-in is sent "showVideo" with two reply
# numbers in a row, the breadcrumbs name the video's start and end, the analytics hold the video's start and finish
# for the placement "Energy", and the server's record then holds the video's energy. With the network closing each
# video instead, the analytics hold the cancel and the server's energy stays 0.
# Screenshots go to $BW_SHOT_DIR when it is set.
# Usage: rewarded_video_energy_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
# The top panel's energy button and the energy pop-up's video button, in design units.
ENERGY_BUTTON="370 75"
VIDEO_BUTTON="770 1160"

source "$(dirname "$0")/check_support.sh"

# stored_energy: the server's stored energy (the server must be stopped or idle).
stored_energy() {
  record <<'PY'
raw = next(iter(players.values())).get("mergeData", {}).get("energyInfo")
energy = json.loads(raw) if isinstance(raw, str) else (raw or {})
print(energy.get("energy", 100))
PY
}
# empty_energy: the server's stored energy at 0, the next one due long after the run.
empty_energy() {
  record "$(($(date +%s%3N) + 3600000))" <<'PY'
merge = next(iter(players.values()))["mergeData"]
raw = merge.get("energyInfo")
energy = json.loads(raw) if isinstance(raw, str) else dict(raw or {})
energy["energy"] = 0
energy["nextEnergyTime"] = int(args[0])
merge["energyInfo"] = json.dumps(energy) if isinstance(raw, str) else energy
PY
}
# watch <name> <rules file>: one session that taps the video, then one that delivers what it queued.
watch() {
  accept_terms
  quiet_prompts
  cat >"$work/$1.txt" <<SCRIPT
300 tap $ENERGY_BUTTON
420 screenshot $shots/$1_01_energy_pop_up.png
440 tap $VIDEO_BUTTON
500 screenshot $shots/$1_02_video.png
1200 screenshot $shots/$1_03_after.png
1300 quit
SCRIPT
  "$game" --headless --frames 1320 --size "$window_size" --data-root "$data" --data-dir "$work/player" \
    --server-url "$(server_url)" --input-script "$work/$1.txt" --plugin-rules "$2" \
    --device-journal "$work/$1-journal" >"$work/$1.log" 2>&1 || {
    echo "the game failed"
    cat "$work/$1.log"
    exit 1
  }
  echo "300 quit" >"$work/deliver.txt"
  play "$work/deliver.txt" 320 "$work/$1-deliver.log"
}
# rules <outcome>: the game's plug-in rules with the ad network ending each video that way.
rules() {
  python3 - "$data/devices/plugin_rules.json" "$1" >"$work/rules-$1.json" <<'PY'
import json, sys
rules = json.load(open(sys.argv[1]))
rules["ads"] = {"loadFrames": 60, "outcome": sys.argv[2], "frames": 120}
print(json.dumps(rules))
PY
  echo "$work/rules-$1.json"
}
# journal_check <name> <watched: 1 or 0>: the plug-in's one "showVideo" and the breadcrumbs around it in the
# journal, and the video's analytics in the game's log.
journal_check() {
  python3 - "$work/$1-journal/device_journal.jsonl" <<'PY'
import json, sys
lines = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
shows = [line["argument"]["arguments"] for line in lines
         if line.get("method") == "onGameParcel" and isinstance(line.get("argument"), dict)
         and line["argument"].get("method") == "showVideo"]
if len(shows) != 1:
    sys.exit(f"{len(shows)} showVideo commands, not one")
if shows[0]["videoClick"] != shows[0]["callback"] + 1:
    sys.exit(f"showVideo's reply numbers are not in a row: {shows[0]}")
crumbs = [line["argument"] for line in lines if line.get("method") == "setMessage"]
if "RewVid.st" not in crumbs or "RewVid.fn" not in crumbs[crumbs.index("RewVid.st"):]:
    sys.exit(f"the breadcrumbs lack the video's start and end: {crumbs}")
print("showVideo", shows[0], "breadcrumbs", [crumb for crumb in crumbs if crumb.startswith("RewVid")])
PY
  local log="$work/$1.log" event='\[Statistics2\] logEvent '
  expect "$log" "${event}Rewarded Video Start.*referrer=(string)Energy"
  expect "$log" "${event}rewarded_video.*rv_placement=(string)Energy .*resource_name=(string)energy"
  if [ "$2" = 1 ]; then
    expect "$log" "${event}Rewarded Video Finish.*referrer=(string)Energy"
    expect "$log" "${event}rewarded_video_complete.*rv_placement=(string)Energy"
  else
    expect "$log" "${event}Rewarded Video Cancel.*referrer=(string)Energy"
    if grep -q "${event}Rewarded Video Finish" "$log"; then echo "a closed video was reported finished"; exit 1; fi
  fi
}

deliver_player_past_lessons
empty_energy
keep_only_device_identity
start_server
watch finish "$(rules finish)"
stop_server
journal_check finish 1
energy=$(stored_energy)
[ "$energy" -gt 0 ] || { echo "the watched video gave no energy: the server holds $energy"; exit 1; }
echo "a watched video raised the server's energy from 0 to $energy"

empty_energy
keep_only_device_identity
start_server
watch close "$(rules close)"
stop_server
journal_check close 0
energy=$(stored_energy)
[ "$energy" = 0 ] || { echo "a closed video gave energy: the server holds $energy"; exit 1; }
expect_clean_logs "$work/finish.log" "$work/close.log"
echo "a closed video left the server's energy at 0"
