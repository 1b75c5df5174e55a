#!/usr/bin/env bash
# A development run with every feature switch on (the setting "dev.features" names each field of FeatureSwitches),
# headless against the local game server: a new player's first 600 frames, then 600 frames of the same player past
# the lessons at level 8, whose launch opens on the town. Both runs must end with exit 0, every switch logged on.
# Usage: dev_features_check.sh <bellwick> <bellwick-server> <data folder> <game_features.h>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"

switches=$(sed -n '/^struct FeatureSwitches {/,/^};/s/^ *bool \([A-Za-z]*\) = .*/\1/p' "$4")
[ -n "$switches" ] || { echo "no feature switch found in $4"; exit 1; }
mkdir -p "$work/player"
printf 'dev.features = %s\n' "$(echo $switches | sed 's/ /, /g')" >"$work/player/settings.conf"

# run <log>: 600 frames of the player; fails unless the game exits 0 with every switch on.
run() {
  accept_terms
  "$game" --headless --frames 600 --size "$window_size" --data-root "$data" --data-dir "$work/player" \
    --server-url "$(server_url)" >"$1" 2>&1 || {
    echo "the game failed with every feature switch on"
    grep -Ev "ALSA|Remote config|Load Result|Loading Scene" "$1" | tail -60
    exit 1
  }
  expect "$1" "\[Bellwick\] Stopped after 600 frames"
  for name in $switches; do expect "$1" "\[GameFeatures\] $name on (dev.features)"; done
}

start_server
run "$work/new_player.log"
stop_server

keep_only_device_identity
record <<'PY'
for player in players.values():
    merge = player["mergeData"]
    merge["experienceInfo"] = {"level": 8, "experience": 0}
    finish_board_lessons(merge, "First-Map-Task-Completed")
PY
start_server
run "$work/town.log"
expect "$work/town.log" "\[Bellwick\] First scene ChooseLevelScene"
