#!/usr/bin/env bash
# SIGTERM and SIGINT stop a game that has no frame limit, headless and with a window (SDL's offscreen driver),
# with the local game server and without one: the process ends with exit 0 within a few seconds, its last frame
# is drawn (the screenshot of the last frame is written), the log names the signal and the stored preferences
# hold what the session kept.
# Usage: stop_signal_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"
start_server

# stop_by <headless|window> <server|none> <TERM|INT>
stop_by() {
  local mode=$1 server=$2 signal=$3
  local run="$work/$mode-$server-$signal"
  local url ready display=(--headless)
  mkdir -p "$run"
  accept_terms "$run/player"
  if [ "$server" = server ]; then
    url=$(server_url)
    ready='\[Bellwick\] First scene'
  else
    # Nothing listens on the discard port: every log-in attempt fails at once.
    url=http://127.0.0.1:9
    ready='\[BackendClient\] Failed'
  fi
  local leaks=1
  if [ "$mode" = window ]; then
    display=()
    # SDL's offscreen video driver leaves a few allocations of its own at every exit, stopped or not, which the
    # leak checker of a sanitizer build reports from modules already unloaded; the headless runs keep the check.
    leaks=0
  fi
  ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=$leaks SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$game" "${display[@]}" --size 270x480 --data-root "$data" \
    --data-dir "$run/player" --server-url "$url" --screenshot "$run/last.png" >"$run/game.log" 2>&1 &
  local pid=$!
  for _ in $(seq 600); do grep -q "$ready" "$run/game.log" && break; sleep 0.05; done
  grep -q "$ready" "$run/game.log" || { echo "$mode/$server: the game did not get going"; cat "$run/game.log"; exit 1; }
  kill -"$signal" "$pid"
  for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    echo "$mode/$server: SIG$signal did not stop the game"
    tail -5 "$run/game.log"
    exit 1
  fi
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "$mode/$server: SIG$signal ended the game with $status"; tail -20 "$run/game.log"; exit 1; }
  expect "$run/game.log" "\[Bellwick\] Stopped by SIG$signal after [0-9]* frames"
  expect "$run/game.log" "\[Bellwick\] Screenshot written to $run/last.png"
  [ -s "$run/last.png" ] || { echo "$mode/$server: no last frame"; exit 1; }
  local kept
  kept=$(python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute(
    "SELECT COUNT(*) FROM preferences WHERE key = ?", ("bellwick.UID5",)).fetchone()[0])' "$run/player/preferences.db")
  [ "$kept" = 1 ] || { echo "$mode/$server: the device identity was not stored"; exit 1; }
  echo "$mode/$server: SIG$signal stopped the game cleanly"
}

for mode in headless window; do
  for server in server none; do
    for signal in TERM INT; do
      stop_by "$mode" "$server" "$signal"
    done
  done
done
