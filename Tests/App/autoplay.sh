#!/usr/bin/env bash
# The bots play the first four levels through the real result screens, to a win and to a loss, and the
# save file written on leaving holds the progress.
set -euo pipefail
vorn="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
failed=0
check() { if ! eval "$2"; then echo "FAILED: $1"; failed=$((failed + 1)); fi; }

"$vorn" --headless --autoplay win --seconds 600 --data-dir "$dir/win" >"$dir/win.txt" 2>"$dir/win.err"
cat "$dir/win.txt"
check "four levels won in order" \
  '[ "$(grep -cE "^level [0-3] (RedGreenLight|GlassBridge|PonponBounce|DuckPond) Success" "$dir/win.txt")" -eq 4 ]'
check "the levels come in the default order" \
  'grep -q "^level 0 RedGreenLight" "$dir/win.txt" && grep -q "^level 3 DuckPond" "$dir/win.txt"'
save="$dir/win/GameData.vrn"
check "CurrentLevel advanced to 4" 'grep -q "\"CurrentLevel\": 4," "$save"'
check "four rewards paid" 'grep -q "\"GoldCount\": 600," "$save"'
check "four levels recorded as won" '[ "$(grep -cE "^    \"[0-3]\": true" "$save")" -eq 4 ]'

"$vorn" --headless --autoplay lose --seconds 600 --data-dir "$dir/lose" >"$dir/lose.txt" 2>"$dir/lose.err"
cat "$dir/lose.txt"
check "four levels lost in order" '[ "$(grep -cE "^level [0-3] [A-Za-z]+ Fail gold 0" "$dir/lose.txt")" -eq 4 ]'
save="$dir/lose/GameData.vrn"
check "a failed level is skipped too" 'grep -q "\"CurrentLevel\": 4," "$save"'
check "four levels recorded as lost" '[ "$(grep -cE "^    \"[0-3]\": false" "$save")" -eq 4 ]'

if [ "$failed" -eq 0 ]; then echo "8 passed, 0 failed"; else echo "$((8 - failed)) passed, $failed failed"; exit 1; fi
