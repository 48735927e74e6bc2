#!/usr/bin/env bash
# The bots play all seventeen levels, in the remote level order 0..16 that the all-levels sandbox file
# (Resources/SandboxAllLevels.json, the README's way to play every level) hands the game, through the
# real result screens: to a win, then to a loss. That file must be the default sandbox but for its
# level order. Every level must end with the result its bot aims at. Rock-paper-scissors and tic-tac-toe are the levels of chance (their opponents play at random:
# a hand drawn after the player's, or moves that can force a draw), so there the check is only that they
# end once with a result.
set -euo pipefail
vorn="$1"
sandbox_in="$2"
levels="$3"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
order="$(seq -s, 0 16)"
grep -q "\"level_order\": \"$order\"" "$sandbox_in" || { echo "FAILED: $sandbox_in does not order the levels $order"; exit 1; }
default_sandbox="$(dirname "$sandbox_in")/Sandbox.json"
if ! diff <(grep -v '"level_order"' "$default_sandbox") <(grep -v '"level_order"' "$sandbox_in") >/dev/null; then
  echo "FAILED: $sandbox_in differs from $default_sandbox in more than the level order"
  exit 1
fi
expected="$(sed -nE 's/.*"sceneName": "([A-Za-z]+)".*/\1/p' "$levels" | head -n 17 | tr '\n' ' ')"
failed=0
for aim in win lose; do
  want=Success
  [ "$aim" = lose ] && want=Fail
  "$vorn" --headless --autoplay "$aim" --seconds 1200 --sandbox "$sandbox_in" --data-dir "$dir/$aim" \
    >"$dir/$aim.txt" 2>"$dir/$aim.err"
  head -n 17 "$dir/$aim.txt"
  played="$(head -n 17 "$dir/$aim.txt" | cut -d' ' -f3 | tr '\n' ' ')"
  if [ "$played" != "$expected" ]; then
    echo "FAILED: $aim: levels played were '$played', expected '$expected'"
    failed=$((failed + 1))
  fi
  while read -r _ index name result _; do
    if [ "$name" = RockPaperScissors ] || [ "$name" = TicTacToe ]; then
      [ "$result" = Success ] || [ "$result" = Fail ] || { echo "FAILED: $aim: level $index $name ended '$result'"; failed=$((failed + 1)); }
    elif [ "$result" != "$want" ]; then
      echo "FAILED: $aim: level $index $name ended $result"
      failed=$((failed + 1))
    fi
  done < <(head -n 17 "$dir/$aim.txt")
done
echo "$failed failed"
[ "$failed" -eq 0 ]
