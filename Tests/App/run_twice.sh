#!/usr/bin/env bash
# The headless app writes the save file with every field, and a second run reads it back.
set -euo pipefail
vorn="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
"$vorn" --headless --data-dir "$dir" --seconds 2 2>/dev/null
file="$dir/GameData.vrn"
[ -f "$file" ] || { echo "no save file written"; exit 1; }
fields=$(grep -cE '^  "[A-Za-z_]+": ' "$file")
[ "$fields" -eq 59 ] || { echo "expected 59 fields, found $fields"; exit 1; }
sed -i 's/"GoldCount": 0,/"GoldCount": 321,/' "$file"
"$vorn" --headless --data-dir "$dir" --seconds 2 2>/dev/null
grep -q '"GoldCount": 321,' "$file" || { echo "second run did not keep the saved gold"; exit 1; }
[ ! -e "$file.bad" ] || { echo "a good file was set aside"; exit 1; }
echo "1 passed, 0 failed"
