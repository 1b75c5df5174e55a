#!/usr/bin/env bash
# The battle pass from the town, headless against the local game server, for a player past the lessons. In this
# build the town's sticker hides at once and nothing of the pass is stored. In a development run whose
# "dev.features" names battlePassEventFeature the sticker shows and opens the main window; stage 0's free reward is
# claimed there, its window's Get credits 30 minutes of unlimited energy on the server, and the next session shows
# the reward taken. Screenshots go to $BW_SHOT_DIR when it is set.
# Usage: battle_pass_check.sh <bellwick> <bellwick-server> <data folder>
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

# centre <tree> <path pattern>: the design point in the middle of the first widget whose path matches (a Python
# regular expression, searched).
centre() {
  python3 - "$1" "$2" <<'PY'
import json, re, sys
for line in open(sys.argv[1]):
    node = json.loads(line)
    if re.search(sys.argv[2], node["path"]):
        x, y, width, height = node["rect"]
        print(f"{x + width / 2:.0f} {y + height / 2:.0f}")
        break
else:
    sys.exit(f"no widget matching {sys.argv[2]} in {sys.argv[1]}")
PY
}
sticker='^ChooseLevelScene/.*/BattlePassSticker/BattlePassButton$'
free0='^BattlePassMainPopUp/.*/Rows/Row0/PassFree'


printf '380 ui-tree %s\n380 screenshot %s\n' "$work/plain.txt" "$shots/battle_pass_town_off.png" >"$work/plain-script.txt"
play "$work/plain-script.txt" 400 "$work/plain.log"
expect "$work/plain.log" "\[Bellwick\] First scene ChooseLevelScene"
expect "$work/plain.txt" '"path":"ChooseLevelScene/'
if grep -q "BattlePassButton" "$work/plain.txt"; then echo "the sticker shows in this build"; exit 1; fi
python3 - "$work/player/preferences.db" <<'PY'
import sqlite3, sys
keys = {key for (key,) in sqlite3.connect(sys.argv[1]).execute("SELECT key FROM preferences")}
stored = keys & {"currentStage", "activePointProgressBar", "battlePassGiftCount"}
stored |= {key for key in keys if "battlePass" in key or "BattlePass" in key}
if stored:
    sys.exit(f"the battle pass stored {sorted(stored)} in this build")
PY
echo "this build: the sticker hides and nothing is stored"

printf 'dev.features = battlePassEventFeature\n' >"$work/player/settings.conf"
printf '380 ui-tree %s\n' "$work/town.txt" >"$work/town-script.txt"
play "$work/town-script.txt" 400 "$work/town.log"
expect "$work/town.log" "\[GameFeatures\] battlePassEventFeature on (dev.features)"
at=$(centre "$work/town.txt" "$sticker")
read -r x y <<<"$at"

printf '300 tap %s %s\n480 ui-tree %s\n480 screenshot %s\n' "$x" "$y" "$work/main.txt" \
  "$shots/battle_pass_main_live.png" >"$work/main-script.txt"
play "$work/main-script.txt" 500 "$work/main.log"
at=$(centre "$work/main.txt" "$free0/RewardButton$")
read -r getX getY <<<"$at"

# A rehearsal on a copy of the device finds the reward window's Get; the claim it makes is then forgotten.
cp -a "$work/player" "$work/player-before-claim"
printf '300 tap %s %s\n480 tap %s %s\n640 ui-tree %s\n640 screenshot %s\n' "$x" "$y" "$getX" "$getY" \
  "$work/reward.txt" "$shots/battle_pass_reward_live.png" >"$work/claim-script.txt"
play "$work/claim-script.txt" 660 "$work/claim.log"
rm -rf "$work/player"
mv "$work/player-before-claim" "$work/player"
at=$(centre "$work/reward.txt" '^BattlePassRewardPopUp/.*/GetButton$')
read -r takeX takeY <<<"$at"
printf '300 tap %s %s\n480 tap %s %s\n640 tap %s %s\n900 quit\n' "$x" "$y" "$getX" "$getY" "$takeX" "$takeY" \
  >"$work/get-script.txt"
play "$work/get-script.txt" 920 "$work/get.log"

# The next session delivers what the last one queued and shows the reward taken.
printf '300 tap %s %s\n480 ui-tree %s\n480 screenshot %s\n' "$x" "$y" "$work/after.txt" \
  "$shots/battle_pass_main_after.png" >"$work/after-script.txt"
play "$work/after-script.txt" 500 "$work/after.log"
centre "$work/after.txt" "$free0/Taken/Check$" >/dev/null
if grep -qE "\"path\":\"${free0:1}/RewardButton\"" "$work/after.txt"; then echo "stage 0 is still to take"; exit 1; fi
stop_server
python3 - "$work/server.db" <<'PY'
import json, sqlite3, sys
for (text,) in sqlite3.connect(sys.argv[1]).execute("SELECT record FROM players"):
    energy = json.loads(text).get("mergeData", {}).get("energyInfo", {})
    if energy.get("unlimitedEnergyDuration") != 1800000:
        sys.exit(f"the server's energy is {energy}, not 30 minutes of unlimited energy")
PY
expect_clean_logs "$work/town.log" "$work/main.log" "$work/claim.log" "$work/get.log" "$work/after.log"
echo "development run: the sticker opens the pass, stage 0's reward is claimed once and credited on the server"
