#!/usr/bin/env bash
# In a window (a virtual display when there is no real one), the bots play every level of the list to
# a result, with a screenshot at each level start, during its play and at its result screen; the
# screenshots must show the level's objects and the result text. Five games run side by side, each
# ordering a few levels through remote configuration, so the run takes a few minutes of real time.
#
# The screenshot checker also judges each level by the criteria listed in `checks` (vorn_shotcheck
# prints every criterion level by level, on or not): "colours" (the level's solids in colours it set),
# "text-size" (no text under 16 px), "text-overlap", "menu" (the menu absent during play) and "actors"
# (the objects LevelActors.json names for the level in the frame at its start; those it lists as coming
# and going, such as the duck pond's sliding clowns, on one of the level's start or play shots). Then each
# level starts once more with nobody touching it, so the menu stays over it: "menu-clear" (no text or
# rectangle of the level on one of the menu's) is judged on those shots. VORN_SHOT_CHECKS
# replaces the list (default "all", every criterion; empty for none).
set -euo pipefail
checks="${VORN_SHOT_CHECKS-all}"
vorn="$1"
shotcheck="$2"
source_dir="$3"
if [ -z "${DISPLAY:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "no display and no xvfb-run"; exit 1; }
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
groups=("0,1,2,3" "4,5,6,7" "8,9,10" "11,12,13" "14,15,16")
pids=()
for i in "${!groups[@]}"; do
  sed -E "s/\"level_order\": \"[^\"]*\"/\"level_order\": \"${groups[$i]}\"/" "$source_dir/Resources/Sandbox.json" >"$dir/sandbox$i.json"
  "$vorn" --autoplay win --seconds 150 --screenshot "$dir/shots$i" --data-dir "$dir/data$i" \
    --sandbox "$dir/sandbox$i.json" >"$dir/out$i.txt" 2>"$dir/err$i.txt" &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
# Then each level's start as a player meets it: nobody touches, so the menu stays over the level. A few
# games at a time, each given 15 s for a start shot that takes about 5.
levels=$(IFS=,; echo "${groups[*]}" | tr ',' ' ')
at_once=$(nproc)
[ "$at_once" -le 6 ] || at_once=6
batch=()
for level in $levels; do
  sed -E "s/\"level_order\": \"[^\"]*\"/\"level_order\": \"$level\"/" "$source_dir/Resources/Sandbox.json" >"$dir/still$level.json"
  "$vorn" --seconds 15 --screenshot "$dir/still/$level" --data-dir "$dir/stilldata$level" --sandbox "$dir/still$level.json" \
    >/dev/null 2>"$dir/stillerr$level.txt" &
  batch+=($!)
  if [ "${#batch[@]}" -ge "$at_once" ]; then
    for pid in "${batch[@]}"; do wait "$pid" || status=1; done
    batch=()
  fi
done
for pid in "${batch[@]}"; do wait "$pid" || status=1; done
failed=0
passed=0
mkdir -p "$dir/all"
for i in "${!groups[@]}"; do
  cat "$dir/out$i.txt"
  want=$(echo "${groups[$i]}" | tr ',' '\n' | wc -l)
  starts=$(ls "$dir/shots$i" | grep -c -- '-start-.*\.png' || true)
  results=$(ls "$dir/shots$i" | grep -cE -- '-(success|fail)-.*\.png' || true)
  plays=$(ls "$dir/shots$i" | grep -c -- '-play-.*\.png' || true)  # the menu is judged on these
  if [ "$starts" -ge "$want" ] && [ "$plays" -ge "$want" ] && [ "$results" -ge "$want" ]; then
    passed=$((passed + 1))
  else
    echo "FAILED: levels ${groups[$i]}: $starts level starts, $plays plays and $results result screens shot, want $want each"
    tail -5 "$dir/err$i.txt"
    failed=$((failed + 1))
  fi
  for f in "$dir/shots$i"/*; do cp "$f" "$dir/all/$i-$(basename "$f")"; done
done
[ "$status" -eq 0 ] || { echo "FAILED: a game exited with an error"; failed=$((failed + 1)); }
"$shotcheck" "$dir/all" --actors "$source_dir/Tests/App/LevelActors.json" --check "$checks" || failed=$((failed + 1))
mkdir -p "$dir/stillall"
for level in $levels; do
  shots=$(ls "$dir/still/$level" 2>/dev/null | grep -c -- '-start-.*\.png' || true)
  if [ "$shots" -lt 1 ]; then
    echo "FAILED: level $level: no start shot without a touch"
    tail -5 "$dir/stillerr$level.txt"
    failed=$((failed + 1))
  fi
  for f in "$dir/still/$level"/*; do [ -e "$f" ] && cp "$f" "$dir/stillall/$level-$(basename "$f")"; done
done
still_checks=()
case ",$checks," in *,all,*|*,menu-clear,*) still_checks=(--check menu-clear) ;; esac
"$shotcheck" "$dir/stillall" --actors "$source_dir/Tests/App/LevelActors.json" "${still_checks[@]}" || failed=$((failed + 1))
# The checker must catch each criterion broken: a level start shot whose notes are doctored for one
# criterion at a time (a solid in its own colour, a 10 px text, two texts on one spot, the menu on top,
# an actor that is not there, one that comes and goes but never shows, a level text on a menu item)
# fails that criterion.
probe="$dir/probe"
mkdir -p "$probe"
shot="$(ls "$dir/all" | grep -m1 -- '-start-.*\.png' || true)"
[ -n "$shot" ] || { echo "FAILED: no level start shot to probe the checker with"; failed=$((failed + 1)); }
for probe_case in colours text-size text-overlap menu actors actors-coming menu-clear; do
  [ -n "$shot" ] || break
  criterion="${probe_case%-coming}"
  rm -f "$probe"/*
  # The menu is judged on play shots: its probe is the start shot under a play shot's name.
  name="$shot"
  [ "$criterion" = menu ] && name="${shot/-start-/-play-}"
  cp "$dir/all/$shot" "$probe/$name"
  python3 - "$probe_case" "$dir/all/${shot%.png}.json" "$probe/${name%.png}.json" "$probe/actors.json" <<'EOF'
import json, sys
criterion, source, target, actors = sys.argv[1:]
notes = json.load(open(source))
level = [s for s in notes["scenes"] if s not in ("GameScene", "FirstScene")][-1]
top = len(notes["texts"]) + len(notes["rects"]) + 10  # drawn after everything else
box = {"x": 100, "y": 300, "width": 120, "height": 40}
text = {"object": "Probe", "scene": level, "group": "Probe", "text": "probe", "order": top, "fontSize": 40,
        "drawn": box, **box}
if criterion == "colours":
    notes["solids"].append({"object": "Probe", "scene": level, "x": 10, "y": 10, "depth": 0.5,
                            "color": [0.5, 0.5, 0.5, 1], "colorSource": "own"})
if criterion == "text-size":
    notes["texts"].append({**text, "fontSize": 10})
if criterion == "text-overlap":
    notes["texts"] += [text, {**text, "order": top + 1, "object": "Probe2"}]
if criterion in ("menu", "menu-clear"):
    notes["rects"].append({"object": "Probe", "scene": "GameScene", "group": "MainMenu", "color": [1, 1, 1, 1],
                           "order": top, **box})
if criterion == "menu-clear":
    notes["texts"].append(text)
json.dump(notes, open(target, "w"))
listed = {"actors": ["NoSuchActor"], "actors-coming": {"always": [], "comesAndGoes": ["NoSuchActor"]}}
json.dump({level: listed.get(criterion, [])}, open(actors, "w"))
EOF
  report="$("$shotcheck" "$probe" --actors "$probe/actors.json" --check "$criterion" || true)"
  if ! grep -qE "^FAILED \[$criterion\] .*(Probe|NoSuchActor)" <<<"$report"; then
    echo "FAILED: the checker did not catch a broken $criterion"
    failed=$((failed + 1))
  fi
done
if [ -n "${VORN_KEEP_SHOTS:-}" ]; then mkdir -p "$VORN_KEEP_SHOTS" && cp "$dir/all"/* "$VORN_KEEP_SHOTS"/; fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
