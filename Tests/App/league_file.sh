#!/usr/bin/env bash
# The headless app makes the league file on its first run and keeps whatever the file holds, byte for
# byte, through later runs.
set -euo pipefail
vorn="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
"$vorn" --headless --data-dir "$dir" --seconds 2 >/dev/null 2>&1
file="$dir/LeadData.txt"
[ -f "$file" ] || { echo "no league file written"; exit 1; }
[ "$(tr -cd ',' < "$file" | wc -c)" -eq 7 ] || { echo "expected 8 names: $(cat "$file")"; exit 1; }
grep -q '^[^,][^,]*\(,[^,][^,]*\)*$' "$file" || { echo "empty names in: $(cat "$file")"; exit 1; }
[ "$(wc -l < "$file")" -eq 0 ] || { echo "the file holds a line end"; exit 1; }
first="$(cat "$file")"
"$vorn" --headless --data-dir "$dir" --seconds 2 >/dev/null 2>&1
[ "$(cat "$file")" = "$first" ] || { echo "a second run changed the rival list"; exit 1; }
# Junk of every kind, and a large file, survive a run untouched.
{ printf 'a#b,,#,\xff\xfe\x00,##\n'; head -c 2000000 /dev/urandom; } > "$dir/junk"
cp "$dir/junk" "$file"
"$vorn" --headless --data-dir "$dir" --seconds 2 >/dev/null 2>&1
cmp -s "$dir/junk" "$file" || { echo "a run changed a junk league file"; exit 1; }
[ -z "$(find "$dir" -name 'LeadData.txt?*')" ] || { echo "a temporary file was left behind"; exit 1; }
echo "1 passed, 0 failed"
