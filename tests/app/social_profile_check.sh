#!/usr/bin/env bash
# The launch's rate prompt and the profile chain, headless against the local game server: a player at level 5,
# past the board lessons, sees the rate prompt on the first town run and rates (the store's page is asked for),
# closes the starter pack, then goes Settings, Edit Profile, types the name "Ann" and picks avatar 5. The next
# log-in delivers both: the server's record holds the nickname and the avatar.
# Usage: social_profile_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"
export BW_SHOW_PROMPTS=1
window_size=1080x1920

deliver_new_player
record <<'PY'
for player in players.values():
    merge = player["mergeData"]
    finish_board_lessons(merge, "First-Map-Task-Completed")
    merge["experienceInfo"] = {"level": 5, "experience": 0}
PY
keep_only_device_identity

start_server
cat >"$work/profile.txt" <<SCRIPT
300 screenshot $shots/01_rate_prompt.png
310 tap 540 1141
400 tap 1002 207
480 tap 120 1750
570 tap 780 600
650 screenshot $shots/02_edit_profile.png
660 tap 790 1050
745 tap 540 960
750 type Ann
760 tap 540 1130
850 ui-tree $work/named_tree.txt
1040 tap 540 760
1120 screenshot $shots/03_avatars.png
1130 tap 255 1110
1210 screenshot $shots/04_edit_profile_after.png
1220 quit
SCRIPT
mkdir -p "$work/journal"
accept_terms
"$game" --headless --frames 1240 --size "$window_size" --data-root "$data" --data-dir "$work/player" \
  --server-url "$(server_url)" --input-script "$work/profile.txt" --device-journal "$work/journal" \
  >"$work/profile.log" 2>&1 || { echo "the game failed"; cat "$work/profile.log"; exit 1; }
expect "$work/profile.log" 'Rate Game Action\\trateType=(string)Rate_Clicked'
expect "$work/journal/device_journal.jsonl" 'market://details?id='
expect "$work/named_tree.txt" '"path":"EditProfilePopUp/[^"]*PlayerName/Field/Name","class":"ui::Label"[^}]*"text":"Ann"'
printf '300 quit\n' >"$work/again.txt"
play "$work/again.txt" 320 "$work/again.log"
stop_server
profile=$(python3 - "$work/server.db" <<'PY'
import json, sqlite3, sys
for (text,) in sqlite3.connect(sys.argv[1]).execute("SELECT record FROM players"):
    profile = json.loads(text)["profile"]
    print(profile.get("nickname"), profile.get("avatar"))
PY
)
[ "$profile" = "Ann 5" ] || { echo "expected the server's profile Ann 5, found: $profile"; exit 1; }
expect_clean_logs "$work/profile.log" "$work/again.log"
