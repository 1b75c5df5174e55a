#!/usr/bin/env bash
# Runs the headless game against the local game server with the device journal and checks: the plug-in host's task
# "PlinthSdk" ends the first start-up steps in the logged trace; the journal holds the start-up breadcrumbs once
# each, in order, and ends with the crash report's metadata, which names the last breadcrumb.
# Usage: device_journal_check.sh <bellwick> <bellwick-server> <data folder> [frames]
set -euo pipefail
frames=${4:-400}

source "$(dirname "$0")/check_support.sh"
start_server
accept_terms

"$game" --headless --frames "$frames" --data-root "$data" --data-dir "$work/player" \
  --server-url "$(server_url)" --device-journal "$work/journal" >"$work/game.log" 2>&1 || {
  echo "the game failed"
  cat "$work/game.log"
  exit 1
}

python3 - "$work/game.log" "$work/journal/device_journal.jsonl" <<'PY'
import json, re, sys
log, journal = sys.argv[1], sys.argv[2]

# The first "Load Result" line holds the trace, its lines joined by "\n", each "|- " once per level.
trace_text = next(line for line in open(log, encoding="utf-8") if "Load Result: " in line)
trace = [(item.count("|- "), m.group(1)) for item in trace_text.split("\\n")
         for m in [re.search(r"\) (\S+) \[", item)] if m]
starts = [i for i, (_, step) in enumerate(trace) if step == "PreConsentLoading.firstSteps"]
if not starts:
    sys.exit("the trace lacks PreConsentLoading.firstSteps")
depth = trace[starts[0]][0]
names = []
for indent, step in trace[starts[0] + 1:]:
    if indent <= depth:
        break
    if indent == depth + 1:
        names.append(step)
print("first steps:", names)
if not names or names[-1] != "PlinthSdk":
    sys.exit("PlinthSdk does not end the first steps")

lines = [json.loads(line) for line in open(journal, encoding="utf-8")]
crumbs = [line["argument"] for line in lines if line.get("method") == "setMessage"]
print("breadcrumbs:", crumbs)
for name in ("EssLoad.st", "EssLoad.fn", "FirstLd.fn"):
    if crumbs.count(name) != 1:
        sys.exit(f"{name} is in the journal {crumbs.count(name)} times")
scene = [i for i, crumb in enumerate(crumbs) if re.fullmatch(r"ScL\.CLS[0-9]+", crumb)]
if len(scene) != 1:
    sys.exit(f"the town's scene breadcrumb is in the journal {len(scene)} times")
if not crumbs.index("EssLoad.st") < crumbs.index("EssLoad.fn") < scene[0] < crumbs.index("FirstLd.fn"):
    sys.exit("the breadcrumbs are out of order")
last = lines[-1]
if "crashMetadata" not in last:
    sys.exit("the journal does not end with the crash metadata")
if last["crashMetadata"].get("AnrCheck") != crumbs[-1]:
    sys.exit(f"the crash metadata names {last['crashMetadata'].get('AnrCheck')}, not the last breadcrumb {crumbs[-1]}")
print("crash metadata:", last["crashMetadata"].get("AnrCheck"))
PY
