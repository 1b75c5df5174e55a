#!/usr/bin/env bash
# The magic-balls league from the town, headless against the local game server at 1080x1920, for a player of level 3
# past the lessons. In this build the town shows no league icon. In a development run whose "dev.features" names
# magicBallsEventFeature the icon opens the stored league (12 rows, the player 7th), its info button the
# explanation, and the developer menu's "Finish the event" the end pop-up, whose collect the server grants once:
# a second collect changes nothing. Screenshots go to $BW_SHOT_DIR when it is set.
# Usage: magic_balls_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"
window_size=1080x1920

deliver_player_past_lessons
keep_only_device_identity
start_server

printf '380 ui-tree %s\n380 screenshot %s\n' "$work/shipped.txt" "$shots/magic_balls_town_shipped.png" >"$work/shipped-script.txt"
play "$work/shipped-script.txt" 400 "$work/shipped.log"
expect "$work/shipped.txt" '"path":"ChooseLevelScene/RightPanelZone/'
if grep -q 'CollectMagicBallsIcon' "$work/shipped.txt"; then
  echo "the shipped build shows the league icon"
  exit 1
fi
echo "this build: no league icon in the town"

# The town's icon at the left column, the league's info button, the explanation's close button; then the developer
# menu: its launcher, the widget picker, "Magic Balls", "Finish the event" and the menu's close; the end's collect.
printf 'dev.features = magicBallsEventFeature\n' >"$work/player/settings.conf"
cat >"$work/live-script.txt" <<SCRIPT
380 screenshot $shots/magic_balls_town_live.png
400 tap 120 1320
480 ui-tree $work/league.txt
480 screenshot $shots/magic_balls_league.png
500 tap 958 352
580 screenshot $shots/magic_balls_explanation.png
600 tap 909 512
660 tap 923 20
700 tap 675 250
740 tap 250 490
780 tap 538 733
800 tap 538 91
880 screenshot $shots/magic_balls_end.png
900 tap 539 1542
1000 screenshot $shots/magic_balls_collected.png
SCRIPT
play "$work/live-script.txt" 2100 "$work/live.log"
expect "$work/live.log" "\[GameFeatures\] magicBallsEventFeature on (dev.features)"
expect "$work/league.txt" '"path":"CollectMagicBallsPopUp/'
[ "$(grep -c '"path":"CollectMagicBallsPopUp/[^"]*DecorGrid/HumanOneItem/RateNumber"' "$work/league.txt")" = 12 ] ||
  { echo "the league does not show 12 rows"; exit 1; }
expect "$work/live.log" 'MagicBalls\\tsubaction=(string)OpenEndEventPopUp'
stop_server
# Place 7: three hours of unlimited energy and one supercharger.
check_gift() {
  record <<'PY'
for player in players.values():
    note = player.get("ongoingEvents", {}).get("magicBallsReward")
    balances = player.get("coreData", {}).get("balances", {}).get("list", [])
    superchargers = sum(b["amount"] for b in balances if b["currency"] == "supercharger")
    energy = player.get("mergeData", {}).get("energyInfo", {})
    if note != {"eventId": 1, "place": 7} or superchargers != 1 or energy.get("unlimitedEnergyDuration") != 10800000:
        raise SystemExit(f"the server holds {note}, {superchargers} superchargers and {energy}")
PY
}
check_gift
echo "development run: the league's rows, explanation and end; its gift granted on the server"

start_server
cat >"$work/again-script.txt" <<SCRIPT
400 tap 923 20
440 tap 675 250
480 tap 250 298
520 tap 538 733
540 tap 538 91
620 tap 539 1542
SCRIPT
play "$work/again-script.txt" 1700 "$work/again.log"
stop_server
check_gift
expect_clean_logs "$work/shipped.log" "$work/live.log" "$work/again.log"
echo "a second collect changes nothing on the server"
