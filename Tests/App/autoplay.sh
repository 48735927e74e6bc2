#!/usr/bin/env bash
# The bots play the level order from the first level through the real result screens, to a win and to
# a loss, and the save file written on leaving holds the progress. The first four levels come first.
set -euo pipefail
vorn="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
failed=0
checks=0
check() { checks=$((checks + 1)); if ! eval "$2"; then echo "FAILED: $1"; failed=$((failed + 1)); fi; }

"$vorn" --headless --autoplay win --seconds 900 --data-dir "$dir/win" >"$dir/win.txt" 2>"$dir/win.err"
cat "$dir/win.txt"
won=$(grep -cE "^level [0-9]+ [A-Za-z]+ Success" "$dir/win.txt" || true)
played=$(grep -cE "^level [0-9]+ " "$dir/win.txt" || true)
check "the first four levels come first, in order" \
  '[ "$(head -n 4 "$dir/win.txt" | cut -d" " -f3 | tr "\n" " ")" = "RedGreenLight GlassBridge PonponBounce DuckPond " ]'
# Tic-tac-toe and rock-paper-scissors are levels of chance: their opponents play at random, so a bot
# aiming at a win can still draw or lose there.
check "every level played was won, but for the levels of chance" \
  '[ "$won" -ge 4 ] && ! grep -E "^level [0-9]+ [A-Za-z]+ Fail" "$dir/win.txt" | grep -qvE " (TicTacToe|RockPaperScissors) "'
save="$dir/win/GameData.vrn"
# The run may end while a result screen waits, after the level was counted but before its line.
level=$(sed -nE 's/^  "CurrentLevel": ([0-9]+),/\1/p' "$save")
gold=$(sed -nE 's/^  "GoldCount": ([0-9]+),/\1/p' "$save")
wins=$(grep -cE "^    \"[0-9]+\": true" "$save" || true)
losses=$(grep -cE "^    \"[0-9]+\": false" "$save" || true)
check "CurrentLevel advanced once a level" '[ "$level" -ge "$played" ] && [ "$level" -le $((played + 1)) ]'
check "one reward a level won" '[ "$gold" -eq $((wins * 150)) ] && [ "$wins" -ge "$won" ] && [ "$wins" -le $((won + 1)) ]'
check "every level recorded with its result" '[ $((wins + losses)) -eq "$level" ]'

"$vorn" --headless --autoplay lose --seconds 900 --data-dir "$dir/lose" >"$dir/lose.txt" 2>"$dir/lose.err"
cat "$dir/lose.txt"
lost=$(grep -cE "^level [0-9]+ [A-Za-z]+ Fail gold 0" "$dir/lose.txt" || true)
check "every level played was lost, without gold" '[ "$lost" -ge 4 ] && ! grep -qE "^level [0-9]+ [A-Za-z]+ Success" "$dir/lose.txt"'
save="$dir/lose/GameData.vrn"
level=$(sed -nE 's/^  "CurrentLevel": ([0-9]+),/\1/p' "$save")
check "a failed level is skipped too" '[ "$level" -ge "$lost" ] && [ "$level" -le $((lost + 1)) ]'
check "every level recorded as lost" '[ "$(grep -cE "^    \"[0-9]+\": false" "$save")" -eq "$level" ]'

echo "$((checks - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
