#!/usr/bin/env bash
# Runs the headless game against the local game server twice: with the shipped data, whose start-up trace
# shows the story step "WorldHolder" with its four reads; and with the data lacking the town map, which is
# logged while the game still reaches its first scene (the town, or the board for a new player).
# Usage: story_files_start_up_check.sh <bellwick> <bellwick-server> <data folder> [frames]
set -euo pipefail
frames=${4:-120}

source "$(dirname "$0")/check_support.sh"
start_server

# run <data folder> <player folder> <log>
run() {
  accept_terms "$2"
  "$game" --headless --frames "$frames" --data-root "$1" --data-dir "$2" \
    --server-url "$(server_url)" >"$3" 2>&1 || {
    echo "the game failed with $1"
    cat "$3"
    exit 1
  }
  grep -Eq "\[Bellwick\] First scene (ChooseLevelScene|MergeLevelScene)" "$3" || {
    echo "the first scene did not show with $1"
    cat "$3"
    exit 1
  }
}

run "$data" "$work/player" "$work/game.log"
# The reads follow their list's line in the trace.
reads=$(sed -n '/) WorldHolder \[/,$p' "$work/game.log")
for read in World Tasks Dialogs Holiday; do
  grep -q ") $read \[" <<<"$reads" || {
    echo "the start-up trace lacks the read $read under WorldHolder"
    cat "$work/game.log"
    exit 1
  }
done
echo "WorldHolder reads World, Tasks, Dialogs and Holiday"

cp -r "$data" "$work/data"
rm "$work/data/world.json"
run "$work/data" "$work/player2" "$work/game2.log"
grep -q "Can't load Resource world" "$work/game2.log" || {
  echo "the missing map was not logged"
  cat "$work/game2.log"
  exit 1
}
echo "without the map the game logs it and reaches the town"
