#!/usr/bin/env bash
# The headless app, traced: the seven start-up steps in order with the context changes around them, the
# first level load after the last step, and a clean exit.
set -euo pipefail
vorn="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
"$vorn" --headless --trace --seconds 10 --data-dir "$dir" >"$dir/trace" 2>"$dir/log" || {
  echo "vorn exited with $?"; cat "$dir/log"; exit 1; }

# One word line per publish the start-up is made of, in trace order.
events=$(sed -nE \
  -e 's/.*"key":"Vorn::Events::BootstrapEvents::OnStep".*OnStep ([0-9]+ [a-z_]+) .*/step \1/p' \
  -e 's/.*"key":"context_events.on_context_change".*"payload":"([0-9]+)[^"]*".*/context \1/p' \
  -e 's/.*"key":"Vorn::Events::LevelEvents::OnLevelLoad".*/level load/p' "$dir/trace")
expected="context 6
step 0 get_sdk_config
step 1 check_player_data
step 2 check_localization_data
step 3 check_audio_data
step 4 initialize_sdk
context 1
step 5 pass_to_menu
step 6 pass_to_menu_completed
level load
context 7"
got=$(printf '%s\n' "$events" | head -n 11)
if [ "$got" != "$expected" ]; then
  echo "the start-up trace differs; expected:"; echo "$expected"; echo "got:"; echo "$got"; exit 1
fi
[ "$(printf '%s\n' "$events" | grep -c '^step ')" -eq 7 ] || { echo "a start-up step was published twice"; exit 1; }
[ -f "$dir/GameData.vrn" ] || { echo "leaving the app did not save"; exit 1; }
echo "1 passed, 0 failed"
