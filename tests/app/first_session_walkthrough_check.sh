#!/usr/bin/env bash
# A new player's first session, headless against the local game server with scripted touches only: the welcome
# script on the town with its panels hidden, then the board; the merge lesson's three merges up to the level-3
# toolbox, a restart that opens the board at once and resumes at the producer lesson,
# the taps selecting and producing twice, the first and second board tasks handed in, and the map-task lesson's
# coins button opening the task pop-up, whose Do plays the first story task on the town (its dialogue, the decor
# choice, the closing bubble) until the town's Play button leads back to the board; there the next map-task lesson
# is answered the same way, then board tasks 0.2 and 0.3 are handed in from the town's Play button and the
# experience lesson's two stars merged and the big one collected; back on the town the level-up is claimed; last,
# a new start on the same profile draws the garden as chosen and offers the next task, which is played.
# Each lesson must reach the server's "tutorialStatuses" and the task its world record; no launch logs an error or
# draws a placeholder.
# Screenshots of every step go to $BW_SHOT_DIR when it is set, at the window size $BW_WALK_SIZE (540x960 unless
# set; 1080x1920 gives full-size pictures at a slower pace).
# Usage: first_session_walkthrough_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"
window_size=${BW_WALK_SIZE:-540x960}
start_server

# Positions are cells of the new player's board in the 1080 x 1920 design space.
# The welcome script plays on the town before the board opens; the board's frames follow it.
w=200
cat >"$work/first.txt" <<SCRIPT
120 screenshot $shots/00_welcome_on_the_town.png
120 ui-tree $work/welcome_tree.txt
$((w + 240)) screenshot $shots/01_merge_lesson.png
$((w + 250)) drag 540 1018 668 1018 12
$((w + 330)) screenshot $shots/02_first_merge.png
$((w + 340)) drag 412 1018 668 1018 12
$((w + 420)) screenshot $shots/03_second_merge.png
$((w + 430)) drag 668 1018 284 1146 12
$((w + 560)) screenshot $shots/04_producer_lesson.png
$((w + 600)) quit
SCRIPT
play "$work/first.txt" $((w + 620)) "$work/first.log"
for step in InitialDialog_DialogStart InitialDialog_DialogFinished MergeScene_StartLoading HowToPlay_TutorialStarted; do
  expect "$work/first.log" "Step Name: $step "
done
expect "$work/first.log" 'logEvent Tutorial Finished.*name=(string)Welcome-Dialog'
# The welcome plays on the town scene.
expect "$work/welcome_tree.txt" '"path":"ChooseLevelScene'
expect "$work/first.log" 'logEvent Tutorial Finished.*name=(string)How-To-Merge'

cat >"$work/second.txt" <<SCRIPT
300 screenshot $shots/05_producer_lesson_resumed.png
310 tap 284 1146
330 tap 284 1146
350 tap 284 1146
420 screenshot $shots/06_tools_produced.png
430 drag 412 1018 540 1018 12
520 drag 540 1018 540 890 12
620 screenshot $shots/07_first_task_item.png
630 tap 594 1504
690 screenshot $shots/08_first_task_button.png
700 tap 305 264
840 screenshot $shots/09_first_task_done.png
850 tap 284 1146
880 tap 284 1146
910 tap 284 1146
940 tap 284 1146
1000 screenshot $shots/10_paints_produced.png
1010 drag 412 1018 540 1018 12
1080 drag 540 890 284 1018 12
1150 drag 540 1018 284 1018 12
1260 screenshot $shots/11_second_task_item.png
1270 tap 594 1632
1330 screenshot $shots/12_second_task_button.png
1340 tap 305 264
1500 screenshot $shots/13_map_task_lesson.png
1510 tap 120 74
1580 screenshot $shots/14_task_pop_up_from_the_board.png
1590 tap 860 523
2530 screenshot $shots/15_big_dialogue.png
2580 tap 540 1500
2680 tap 540 1500
2780 tap 540 1500
2880 tap 540 1500
3030 tap 540 1740
3130 screenshot $shots/16_decor_choice.png
3180 tap 950 1380
3330 screenshot $shots/17_closing_bubble.png
3700 screenshot $shots/18_town_after_the_task.png
3710 tap 540 1750
4100 screenshot $shots/19_board_again.png
4110 tap 120 74
4180 screenshot $shots/19a_task_pop_up_again.png
4200 tap 1000 210
4280 tap 114 220
4360 screenshot $shots/19b_star_on_the_board.png
4380 tap 284 1146
4400 tap 284 1146
4420 tap 284 1146
4440 tap 284 1146
4460 tap 284 1146
4560 screenshot $shots/19c_items_produced.png
5400 quit
SCRIPT
play "$work/second.txt" 5420 "$work/second.log"
if grep -q 'Step Name: HowToPlay_TutorialStarted ' "$work/second.log"; then
  echo "the restart ran the finished merge lesson again"
  exit 1
fi
if grep -q 'Step Name: InitialDialog_DialogStart ' "$work/second.log"; then
  echo "the restart played the welcome again instead of opening the board"
  exit 1
fi
for step in FirstTask_TutorialStarted FirstTask_TutorialFinished SecondTask_TutorialStarted \
  SecondTask_TutorialFinished MapTask_TutorialStarted; do
  expect "$work/second.log" "Step Name: $step "
done
# The map-task lesson's coins button opened the task pop-up, whose Do played the first story task on the town.
expect "$work/second.log" 'logEvent Tutorial Finished.*name=(string)First-Map-Task-Completed'
expect "$work/second.log" 'Finish Task world.1-Plant the front garden'
expect "$work/second.log" 'Task done=True'
expect "$work/second.log" 'logEvent Tutorial Finished.*name=(string)Second-Task-Completed'

# Board tasks 0.2 and 0.3, each session opened from the town's Play button. Producers draw at random, so each
# session's drags are planned from the board the server holds after the one before; the last hands in the
# second star, and the experience lesson merges the two stars and has the big one collected.
plan_board_session() {
  record "$1" "$shots" <<'PY'
session, shots = args
player = next(iter(players.values()))
merge = player["mergeData"]
if "Merge-Experience" in merge.get("tutorialStatuses", {}).get("finishedTutorials", []):
    raise SystemExit
table = next(entry["table"] for entry in merge["mergeTables"] if entry["id"] == "main")
height = table["height"]
# The first board's open rows; the rows above and below lie under clouds.
board = {}
for x in range(table["width"]):
    for y in range(2, 5):
        content = table["cells"][x * height + y].get("content")
        if content:
            group, level = content["item"].split(":")
            board[(x, y)] = (group, int(level), bool(content.get("blockingLayers")))
# Design points: the town's Play button, the prize pocket, the level-3 toolbox.
PLAY, POCKET, PRODUCER = "540 1750", "114 220", "284 1146"
# The task row's Done, moved to the right while the prize pocket shows; every handed-in task adds its prize.
pocket = sum(entry.get("a", 1) for entry in table.get("pendingContent", []))
def done():
    return "520 264" if pocket else "322 262"
OPEN_CELLS = table["width"] * 3
# 0: task 0.2 is due, 1: task 0.3, 2: both handed in (by the coins they brought).
stage = {100: 0, 150: 1}.get(player["coreData"]["coins"], 2)
frame = 620
lines = [f"300 tap {PLAY}", f"600 screenshot {shots}/b{session}_0_board.png"]
def at(command, wait=90):
    global frame
    lines.append(f"{frame} {command}")
    frame += wait
def place(cell):
    return f"{156 + 128 * cell[0]} {1402 - 128 * cell[1]}"
def pairs(groups):
    for a, (group, level, webbed) in board.items():
        if webbed or group not in groups:
            continue
        for b, other in board.items():
            if b != a and other[:2] == (group, level):
                yield (group != "tool", -level, not other[2]), a, b
def free(group, level):
    return next((cell for cell, item in board.items() if item == (group, level, False)), None)
stars = [cell for cell, item in board.items() if item[:2] == ("xp-item", 1)]
if stage == 2 and len(stars) == 2:
    at(f"screenshot {shots}/b{session}_1_stars_lesson.png", 10)
    at(f"drag {place(stars[0])} {place(stars[1])} 12", 120)
    at(f"screenshot {shots}/b{session}_2_collect_lesson.png", 10)
    at(f"tap {place(stars[1])}", 20)
    at(f"tap {place(stars[1])}", 150)
    at(f"screenshot {shots}/b{session}_3_star_collected.png", 300)
else:
    while True:
        moves = sorted(pairs(("tool", "paint")))
        if moves:
            _, a, b = moves[0]
            group, level, _ = board.pop(a)
            board[b] = (group, level + 1, False)
            at(f"drag {place(a)} {place(b)} 12")
            continue
        needed = free("tool", 3 + stage) if stage < 2 else None
        if not needed:
            break
        at(f"screenshot {shots}/b{session}_task_0_{stage + 2}.png", 10)
        at(f"tap {done()}", 150)
        pocket += 1
        del board[needed]
        stage += 1
    if stage == 2:
        # Every prize out of the pocket, the second star among them.
        while pocket > 0:
            at(f"tap {POCKET}", 150)
            pocket -= 1
        at(f"screenshot {shots}/b{session}_4_second_star.png", 10)
    else:
        # The first tap selects the producer; each further one produces into a free cell.
        for _ in range(1 + min(5, OPEN_CELLS - len(board))):
            at(f"tap {PRODUCER}", 20)
        at(f"screenshot {shots}/b{session}_5_produced.png", 10)
# The pending actions leave 15 s after the first one that waits.
frame += 960
lines.append(f"{frame} quit")
print("frames", frame + 20)
print("\n".join(lines))
PY
}
stop_server
for session in 1 2 3 4 5 6 7; do
  plan_board_session "$session" >"$work/plan.txt"
  [ -s "$work/plan.txt" ] || break
  read -r _ frames <"$work/plan.txt"
  tail -n +2 "$work/plan.txt" >"$work/board_$session.txt"
  start_server
  play "$work/board_$session.txt" "$frames" "$work/board_$session.log"
  stop_server
done
grep -q 'logEvent Tutorial Finished.*name=(string)Merge-Experience' "$work"/board_*.log || {
  echo "the experience lesson did not finish within the board sessions"
  cat "$work"/board_*.txt
  exit 1
}
experience=$(record <<'PY'
for player in players.values():
    info = player["mergeData"].get("experienceInfo") or {}
    print((json.loads(info) if isinstance(info, str) else info).get("experience", 0))
PY
)
# The first story task's 5 and the collected level-2 star's 8.
[ "$experience" -ge 13 ] || { echo "the task's and the star's experience did not reach the server: $experience"; exit 1; }
start_server

# Back on the town: the star's experience on top of the task's brings level 2; its pop-up is claimed when the
# town shows it.
cat >"$work/third.txt" <<SCRIPT
290 screenshot $shots/20_town_after_the_lessons.png
290 ui-tree $work/town_tree.txt
300 quit
SCRIPT
play "$work/third.txt" 320 "$work/third.log"
if grep -q '"path":"ExperienceUpgradePopUp' "$work/town_tree.txt"; then
  cat >"$work/claim.txt" <<SCRIPT
290 screenshot $shots/20_level_up.png
300 tap 540 1300
304 tap 540 1300
700 screenshot $shots/20_town_after_the_claim.png
1700 quit
SCRIPT
  play "$work/claim.txt" 1720 "$work/claim.log"
fi

# A new start on the same profile: the town shows the chosen garden, and Tasks offers the second task, whose Do
# plays it: the walk to the bench, the mended bench, Grandpa's bubble.
cat >"$work/fourth.txt" <<SCRIPT
290 screenshot $shots/21_town_after_the_restart.png
300 tap 940 1750
470 screenshot $shots/22_next_task_on_offer.png
475 ui-tree $work/restart_tree.txt
480 tap 860 523
900 screenshot $shots/23_second_task_playing.png
1800 screenshot $shots/24_bench_mended.png
2800 quit
SCRIPT
play "$work/fourth.txt" 2820 "$work/fourth.log"
expect "$work/fourth.log" "Finish Task world.2-Mend Grandpa's bench"
expect "$work/fourth.log" 'Task done=True'
expect "$work/restart_tree.txt" '"text":"Mend Grandpa'"'"'s bench"'
if grep -q '"text":"Plant the front garden"' "$work/restart_tree.txt"; then
  echo "the restart offers the finished first task again"
  exit 1
fi
stop_server

statuses=$(record <<'PY'
for player in players.values():
    print(" ".join(player.get("mergeData", {}).get("tutorialStatuses", {}).get("finishedTutorials", [])))
PY
)
for id in Welcome-Dialog How-To-Merge Generators-Usage First-Board-Task-Completed Second-Board-Task-Completed \
  First-Map-Task-Completed Second-Task-Completed Merge-Experience; do
  grep -qw -- "$id" <<<"$statuses" || { echo "the server's tutorialStatuses lack $id: $statuses"; exit 1; }
done
echo "the lessons reached the server: $statuses"

tasks=$(record <<'PY'
for player in players.values():
    for world in player.get("worlds", {}).get("worldsList", []):
        for task in world.get("tasks", []):
            print(world.get("worldId"), task.get("taskId"), task.get("serverId"), task.get("boughtDecors"))
PY
)
grep -qx "main 1 12 \[0\]" <<<"$tasks" || { echo "the server's world record lacks task 1 as garden_2: $tasks"; exit 1; }
grep -qx "main 2 10 .*" <<<"$tasks" || { echo "the server's world record lacks task 2: $tasks"; exit 1; }
echo "the two story tasks reached the server: $tasks"

# With the piggy bank switched off, the whole session's moves queued nothing of it.
record <<'PY'
for player in players.values():
    piggy = player.get("ongoingEvents", {}).get("playerPiggyEvent")
    balances = [b for b in player.get("coreData", {}).get("balances", {}).get("list", [])
                if b.get("currency") in ("piggyBank", "piggyStep")]
    if piggy is not None or balances:
        raise SystemExit(f"the server holds a piggy bank {piggy} and balances {balances} from a switched-off session")
PY
echo "the session's moves queued no piggy bank action"

# The whole first session, every launch of it, logged no error and drew no placeholder.
expect_clean_logs "$work"/*.log
