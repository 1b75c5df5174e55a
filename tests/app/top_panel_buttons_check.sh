#!/usr/bin/env bash
# Every button of the top panel, on the town and on the board, headless against the local game server: a player
# past the lessons taps one button a session and the widget tree then holds the pop-up it opens (coins the task
# pop-up, energy the energy pop-up, experience the level pop-up, crystals and Shop the store), over the scene it was
# tapped on. Screenshots go to $BW_SHOT_DIR when it is set.
# Usage: top_panel_buttons_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"

deliver_new_player
record <<'PY'
for player in players.values():
    finish_board_lessons(player.setdefault("mergeData", {}), "First-Map-Task-Completed", "Second-Task-Completed",
                         "Third-Task-Completed")
PY
keep_only_device_identity
start_server

# Design points of the panel's buttons, and the pop-up each opens.
buttons="coins:135:TaskPopUp energy:370:EnergyPopUp experience:605:ExperiencePopUp crystals:840:GameStorePopUp
shop:1010:GameStorePopUp"
# tap_each <scene> <frame of the tap> [script lines before it]: one session a button on that scene.
tap_each() {
  local scene=$1 at=$2 before=${3:-}
  for button in $buttons; do
    IFS=: read -r name x popUp <<<"$button"
    printf '%s%s tap %s 75\n%s ui-tree %s\n%s screenshot %s\n' "$before" "$at" "$x" $((at + 120)) \
      "$work/$scene-$name.txt" $((at + 120)) "$shots/$scene-$name.png" >"$work/$scene-$name-script.txt"
    play "$work/$scene-$name-script.txt" $((at + 130)) "$work/$scene-$name.log"
    expect "$work/$scene-$name.txt" "\"path\":\"$scene/"
    expect "$work/$scene-$name.txt" "\"path\":\"$popUp/"
    echo "$scene: $name opens $popUp"
  done
}
tap_each ChooseLevelScene 300
# The town's Play button opens the board.
tap_each MergeLevelScene 700 "300 tap 540 1750
"
stop_server
