#!/usr/bin/env bash
# The friends load of a log-in, headless against the local game server with the build's switches (friends off):
# a fresh player's log-in asks for the friends and then the requests, and the first scene is made only after;
# with the friends endpoints failing, the first scene still comes, after one "Request refresh failed".
# Usage: friends_log_in_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"

# in_order <log> <pattern>...: each pattern on a later line than the one before.
in_order() {
  local log=$1 last=0 line
  shift
  for pattern in "$@"; do
    line=$(grep -n -- "$pattern" "$log" | head -1 | cut -d: -f1)
    [ -n "$line" ] && [ "$line" -gt "$last" ] || { echo "not in order in $log: $pattern"; exit 1; }
    last=$line
  done
}

start_server
printf '200 quit\n' >"$work/first.txt"
play "$work/first.txt" 220 "$work/first.log"
in_order "$work/first.log" 'Success (/api/friends/get-friends/)' 'Success (/api/friends/get-requests/)' \
  'created ChooseLevelScene'
stop_server

# A fresh player folder; the server makes its friends tables when it starts, so they are dropped once it runs.
rm -rf "$work/player"
start_server
python3 - "$work/server.db" <<'PY'
import sqlite3, sys
sqlite3.connect(sys.argv[1]).executescript("DROP TABLE friend_requests; DROP TABLE friendships;")
PY
play "$work/first.txt" 220 "$work/failing.log"
stop_server
in_order "$work/failing.log" 'Failed .*(/api/friends/get-friends/)' 'Request refresh failed' 'created ChooseLevelScene'
[ "$(grep -c 'Request refresh failed' "$work/failing.log")" = 1 ] || { echo "expected one failed refresh"; exit 1; }
