#!/usr/bin/env bash
# Runs the headless game against the local game server and checks the start-up trace: the story step
# "WorldHolder" ends before the managers' list "ManagerLoading" starts, and the first scene shows.
# Usage: start_up_order_check.sh <bellwick> <bellwick-server> <data folder> [frames]
set -euo pipefail
frames=${4:-120}

source "$(dirname "$0")/check_support.sh"
start_server
accept_terms

"$game" --headless --frames "$frames" --data-root "$data" --data-dir "$work/player" \
  --server-url "$(server_url)" >"$work/game.log" 2>&1 || {
  echo "the game failed"
  cat "$work/game.log"
  exit 1
}

# "<indent> (<started>ms-<finished>ms/F<start>-F<end>) <id> [...]": the frames of the first line of a step.
frames_of() {
  grep -m1 -E "\) $1 \[" "$work/game.log" | sed -E 's/.*\/F([0-9]+)-F([0-9]+)\).*/\1 \2/'
}
read -r holder_start holder_end < <(frames_of WorldHolder) || true
read -r managers_start managers_end < <(frames_of ManagerLoading) || true
if [ -z "${holder_end:-}" ] || [ -z "${managers_start:-}" ]; then
  echo "the start-up trace lacks the WorldHolder step or the managers' list"
  cat "$work/game.log"
  exit 1
fi
echo "WorldHolder F$holder_start-F$holder_end, ManagerLoading F$managers_start-F$managers_end"
if [ "$holder_end" -gt "$managers_start" ]; then
  echo "the story step ends after the managers' list starts"
  exit 1
fi
grep -qE "\[Bellwick\] First scene (ChooseLevelScene|MergeLevelScene)" "$work/game.log" || {
  echo "the first scene did not show"
  cat "$work/game.log"
  exit 1
}
