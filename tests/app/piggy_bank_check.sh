#!/usr/bin/env bash
# The piggy bank from the town, headless against the local game server, for a player of level 3 past the lessons.
# In this build an owed payout is still paid at the town's launch: a record owing one ("piggyBank" 1) with a bank
# of 150 gets 150 crystals and "piggyBank" 0 on the server. In a development run whose "dev.features" names
# piggyBankFeature the launch starts an event, which the server stores, and opens its pop-up. Screenshots go to
# $BW_SHOT_DIR when it is set.
# Usage: piggy_bank_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"
window_size=1080x1920

deliver_player_past_lessons
record <<'PY'
for player in players.values():
    core = player.setdefault("coreData", {})
    core["crystals"] = 0
    core["balances"] = {"list": [{"currency": "piggyBank", "amount": 1}]}
    player.setdefault("ongoingEvents", {})["playerPiggyEvent"] = {"piggyCoins": 150}
PY
keep_only_device_identity
start_server

printf '380 screenshot %s\n' "$shots/piggy_payout_switch_off.png" >"$work/payout-script.txt"
play "$work/payout-script.txt" 400 "$work/payout.log"
echo "1280 quit" >"$work/deliver.txt"
play "$work/deliver.txt" 1300 "$work/deliver.log"
stop_server
record <<'PY'
for player in players.values():
    core = player["coreData"]
    owed = [b["amount"] for b in core.get("balances", {}).get("list", []) if b["currency"] == "piggyBank"]
    if core.get("crystals") != 150 or any(owed):
        raise SystemExit(f"the server holds {core.get('crystals')} crystals and piggyBank {owed}, not 150 and 0")
PY
echo "this build: the owed payout is paid at the launch"

start_server
printf 'dev.features = piggyBankFeature\n' >"$work/player/settings.conf"
printf '380 ui-tree %s\n380 screenshot %s\n' "$work/start.txt" "$shots/piggy_started_live.png" >"$work/start-script.txt"
play "$work/start-script.txt" 400 "$work/start.log"
expect "$work/start.log" "\[GameFeatures\] piggyBankFeature on (dev.features)"
expect "$work/start.txt" '"path":"PiggyEventPopUp/'
expect "$work/start.txt" 'PiggyEventSticker'
play "$work/deliver.txt" 1300 "$work/deliver2.log"
stop_server
record <<'PY'
for player in players.values():
    piggy = player.get("ongoingEvents", {}).get("playerPiggyEvent", {})
    if not piggy.get("piggyStart") or piggy.get("piggyCoins") != 0:
        raise SystemExit(f"the server's piggy bank is {piggy}, not a new event")
PY
expect_clean_logs "$work/payout.log" "$work/start.log"
echo "development run: the launch starts an event, stored on the server, and opens its pop-up"
