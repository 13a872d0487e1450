#!/usr/bin/env bash
# Plays one whole solo game with the keyboard alone, as a player without a
# mouse does: the name typed and Enter in the new-game dialog, then for each
# turn R to roll, the category cursor moved with Up and Down, S to score,
# the questions answered with Enter or N, dice held with 1 to 5 and released
# with C, and at the end the high-scores window closed with Alt+C. Not one
# mouse event is sent. Then it checks the store holds the entry.
#
#   play_keyboard_game.sh PROGRAM PROBE ARTIFACT_DIR
#
# Every step polls for what the player would see, each with its own time
# limit, under one deadline for the whole game.
set -euo pipefail
program=$1 probe=$2 artifacts=$3
limit=${QUINTARO_E2E_LIMIT:-300}
player="Kim Keys"

# shellcheck source=session.sh
. "$(dirname "$0")/session.sh"
need_tools Xvfb xdotool xprop openbox
start_session

# The main window has the focus, as a desktop gives it to the window the
# player is in; then the keys go where a player's would.
keys() { local k; for k in "$@"; do press "$main" "$k"; done; }

# The open category at or after c, round the sheet, as the cursor finds it.
open_from() {
  local s c=$1 n
  s=$(sheet_state)
  for n in $(seq 0 12); do
    local i=$(((c + n) % 13))
    [ "${s:$i:1}" = o ] && { echo "$i"; return; }
  done
  echo -1
}

# The dice's hold bars, die 1 to 3: "0 0 0" where one shows.
bars() {
  "$probe" pixels "$main" "$(die_x 1)" "$bar_y" "$(die_x 2)" "$bar_y" "$(die_x 3)" "$bar_y" | paste -sd /
}
wait_bars() {
  local want=$1 what=$2 got
  local until=$((SECONDS + 10))
  while got=$(bars); [ "$got" != "$want" ]; do
    [ "$SECONDS" -le "$until" ] || fail "$what: the hold bars read $got"
    sleep 0.1
  done
}

# Holds dice 1 and 2 with their keys, clears the holds with C, holds them
# again and rolls the other three.
hold_two_by_keys_and_roll() {
  keys 1 2
  wait_bars "0 0 0/0 0 0/$panel_under_bar" "holding dice 1 and 2 by their keys"
  shoot "$main" main-held-by-keys
  keys c
  wait_bars "$panel_under_bar/$panel_under_bar/$panel_under_bar" "clearing the holds with C"
  keys 1 2
  wait_bars "0 0 0/0 0 0/$panel_under_bar" "holding dice 1 and 2 again"
  keys r
}

cursor=0

# Rolls, moves the cursor (on some turns), and scores the cursor's category,
# answering every question with Enter (Yes). From turn 7 on, the first
# question is answered N once, and dice are held and rolled again.
play_turn() {
  local turn=$1 before target reacted quiet
  before=$(entered_count)
  target=$(open_from "$cursor")
  if [ $((turn % 4)) -eq 2 ] && [ "$(open_from $((target + 1)))" != "$target" ]; then
    # Down twice and Up once: one open category further on.
    keys Down Down Up
    target=$(open_from $((target + 1)))
  fi
  log "turn $turn: R, then S on category $target"
  keys r
  # No die lands sooner than this after the rattle.
  sleep 1
  local until=$((SECONDS + 90)) attempts=0
  while [ "$SECONDS" -le "$until" ]; do
    # While the dice tumble the key is refused; once they have settled it
    # either asks a question or enters the score at once.
    keys s
    attempts=$((attempts + 1))
    # An R that came too early is repeated: one more roll is allowed.
    [ $((attempts % 6)) -eq 0 ] && keys r
    quiet=$((SECONDS + 1)) reacted=""
    while [ "$SECONDS" -le "$quiet" ]; do
      game_alive
      answer_windows "$turn" hold_two_by_keys_and_roll
      if [ -n "$turn_over" ]; then
        cursor=$target
        return 0
      fi
      [ -n "$answered" ] && reacted=1 quiet=$((SECONDS + 1))
      if score_entered "$before"; then
        local s
        s=$(sheet_state)
        [ "${s:$target:1}" = x ] || fail "turn $turn: S entered a category other than the cursor's $target ($s)"
        cursor=$target
        return 0
      fi
      [ -n "$reacted" ] || sleep 0.1
    done
  done
  fail "turn $turn: category $target was not entered within 90s"
}

# --- the game ---------------------------------------------------------------

start_game "$program"
dialog=$(wait_window "Quintaro - New Game" 60) || exit 1
shoot "$dialog" new-game
check_dialog_actions "$dialog"
log "new-game dialog: typing the name, then Enter"
timeout 10 xdotool windowfocus --sync "$dialog" || fail "could not focus the new-game dialog"
xdotool type --delay 30 "$player"
press "$dialog" Return
wait_gone "$dialog" 20
main=$(wait_window Quintaro 30) || exit 1
sleep 0.3  # first paint
[ "$(sheet_state)" = ooooooooooooo ] || fail "a new game's sheet is not empty: $(sheet_state)"

# What the dice area shows where a die or its hold bar would be.
panel_under_bar=$("$probe" pixels "$main" "$(die_x 1)" "$bar_y")
die_before=$("$probe" pixels "$main" "$(die_x 1)" "$die_y")
# Space and Enter on the focus sink do nothing: no die appears.
keys space Return KP_Enter
sleep 0.5
[ "$("$probe" pixels "$main" "$(die_x 1)" "$die_y")" = "$die_before" ] || fail "Space or Enter on the focus sink rolled the dice"
[ "$(game_windows | grep -cvx "$main")" -eq 0 ] || fail "Space or Enter on the focus sink opened a window"
shoot "$main" main-start

play_to_the_end
[ -n "$held_again" ] || log "no question was asked from turn 7 on: the holds were not tried"
log "high-scores window: Alt+C"
press "$scores" alt+c
wait_game_ended 30 "after Alt+C in the high-scores window"
check_store "$player"
log "screenshots in $artifacts"
