#!/usr/bin/env bash
# A bad command line or an unusable data folder: one plain error line on standard error, exit code 2,
# and nothing played (nothing on standard output with --trace, no save file).
set -uo pipefail
vorn="$1"
dir="$(mktemp -d)"
trap 'chmod -R u+w "$dir" 2>/dev/null; rm -rf "$dir"' EXIT
passed=0
failed=0

# expect NAME FIRST_LINE LINES -- ARGS...: the run exits 2, its standard error holds LINES lines of
# which the first is FIRST_LINE, and its standard output is empty.
expect() {
  local name="$1" first="$2" lines="$3"
  shift 4
  "$vorn" --headless --trace --seconds 1 "$@" >"$dir/out" 2>"$dir/err"
  local code=$?
  local got
  got="$(head -n 1 "$dir/err")"
  if [ "$code" -ne 2 ] || [ "$got" != "$first" ] || [ "$(wc -l <"$dir/err")" -ne "$lines" ] || [ -s "$dir/out" ]; then
    echo "FAILED: $name: exit $code, standard error:"
    cat "$dir/err"
    [ -s "$dir/out" ] && echo "and standard output was not empty"
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
}

help="Run vorn --help for the options."
for seed in x 1.5 -1 4294967296 ""; do
  expect "seed '$seed'" "vorn: --seed: takes a whole number from 0 to 4294967295, not '$seed'" 2 -- \
    --data-dir "$dir/data" --seed "$seed"
done
grep -qx "$help" "$dir/err" || { echo "FAILED: the seed's error names no help"; failed=$((failed + 1)); }

touch "$dir/file"
expect "data folder is a file" "vorn: the data folder $dir/file cannot be used: Not a directory" 1 -- --data-dir "$dir/file"
expect "data folder under a file" "vorn: the data folder $dir/file/data cannot be used: Not a directory" 1 -- \
  --data-dir "$dir/file/data"
if [ "$(id -u)" -ne 0 ]; then
  mkdir "$dir/locked" && chmod 555 "$dir/locked"
  expect "data folder not writable" "vorn: the data folder $dir/locked cannot be used: Permission denied" 1 -- \
    --data-dir "$dir/locked/data"
fi
[ ! -e "$dir/data" ] || { echo "FAILED: a refused command line made the data folder"; failed=$((failed + 1)); }

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
