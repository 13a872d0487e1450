#!/usr/bin/env bash
# Plays one whole solo game the way a player does: installs the build, starts
# the installed game through its link in bin/ in a fresh X server with a fresh
# profile, types a name, clicks Start, rolls and scores thirteen turns with
# real mouse clicks, answers the questions from the keyboard, and closes the
# high-scores window at the end. Then it checks the store holds the entry.
# A screenshot of every kind of window met is kept in ARTIFACT_DIR.
#
#   play_solo_game.sh BUILD_DIR PROBE FULL_BINDIR DESKTOP_FILE ARTIFACT_DIR
#
# Nothing waits blindly: every step polls for what the player would see, each
# with its own time limit, under one deadline for the whole game.
set -euo pipefail
build=$1 probe=$2 bindir=$3 desktop_file=$4 artifacts=$5
limit=${QUINTARO_E2E_LIMIT:-600}
player="Ann Tester"

# shellcheck source=session.sh
. "$(dirname "$0")/session.sh"
need_tools Xvfb xdotool xprop xwininfo openbox cmake
start_session

# Holds dice 1 and 2 by clicking their pictures, checks that their hold bars
# show, keeps the main window mid-game, and rolls the other three again.
hold_two_and_roll() {
  local bar1 bar2 bar3
  click "$main" "$(die_x 1)" "$die_y"
  click "$main" "$(die_x 2)" "$die_y"
  xdotool mousemove --window "$main" 700 440
  local until=$((SECONDS + 10))
  while :; do
    # Black bars under the held dice, none under die 3.
    { read -r bar1; read -r bar2; read -r bar3; } < <("$probe" pixels "$main" \
      "$(die_x 1)" "$bar_y" "$(die_x 2)" "$bar_y" "$(die_x 3)" "$bar_y")
    [ "$bar1" = "0 0 0" ] && [ "$bar2" = "0 0 0" ] && [ "$bar3" != "0 0 0" ] && break
    [ "$SECONDS" -le "$until" ] || fail "holding dice 1 and 2 did not show their hold bars ($bar1 / $bar2 / $bar3)"
    sleep 0.1
  done
  shoot "$main" main-midgame
  click "$main" "$roll_x" "$roll_y"
}

# --- one turn --------------------------------------------------------------

# Rolls once and scores the first open category, answering every question
# with its default (Yes). From turn 7 on, the first question is answered No
# once, to see the turn stay open, and the main window is kept mid-game.
play_turn() {
  local turn=$1 before target reacted quiet
  before=$(entered_count)
  target=$(first_open)
  log "turn $turn: roll, then score category $target"
  click "$main" "$roll_x" "$roll_y"
  local until=$((SECONDS + 90)) attempts=0
  while [ "$SECONDS" -le "$until" ]; do
    # While the dice tumble a click on a cell is refused; once they have
    # settled it either asks a question or enters the score at once.
    cell_click "$target"
    attempts=$((attempts + 1))
    # A roll click that arrived too early is repeated: one more roll is
    # allowed, and the questions that follow are answered all the same.
    [ $((attempts % 6)) -eq 0 ] && click "$main" "$roll_x" "$roll_y"
    quiet=$((SECONDS + 2)) reacted=""
    while [ "$SECONDS" -le "$quiet" ]; do
      game_alive
      answer_windows "$turn" hold_two_and_roll
      if [ -n "$turn_over" ]; then
        return 0
      fi
      [ -n "$answered" ] && reacted=1 quiet=$((SECONDS + 2))
      score_entered "$before" && return 0
      [ -n "$reacted" ] || sleep 0.1
    done
  done
  fail "turn $turn: category $target was not entered within 90s"
}

# --- the game ---------------------------------------------------------------

log "installing into a temporary folder"
DESTDIR="$work/root" cmake --install "$build" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "install failed"; }
program="$work/root$bindir/quintaro"
[ -x "$program" ] || fail "no program at $bindir/quintaro after installing"

start_game "$program"

# The start-up watchdog: a game that shows no dialog within the minute is
# taken for hung, photographed and killed by the cleanup.
dialog=$(wait_window "Quintaro - New Game" 60) || exit 1
for w in $(game_windows); do
  [ "$(window_name "$w")" = Quintaro ] && fail "the main window is on screen before the new-game dialog has closed"
done
shoot "$dialog" new-game
check_dialog_actions "$dialog"
log "new-game dialog: offers $(allowed_actions "$dialog" | sed 's/_NET_WM_ACTION_//' | tr '\n' ' ')"
log "new-game dialog: typing the name"
timeout 10 xdotool windowfocus --sync "$dialog" || fail "could not focus the new-game dialog"
xdotool type --delay 30 "$player"
shoot "$dialog" new-game-named
click "$dialog" $((569 + 68)) $((335 + 16))  # Start
wait_gone "$dialog" 20
main=$(wait_window Quintaro 30)
sleep 0.3  # first paint
shoot "$main" main-start

wm_class=$(xprop -id "$main" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
[ "$wm_class" = "$startup_class" ] || fail "window class \"$wm_class\" does not match the desktop entry's \"$startup_class\""
[ "$(sheet_state)" = ooooooooooooo ] || fail "a new game's sheet is not empty: $(sheet_state)"
allowed_actions "$main" | grep -qE 'MAXIMIZE|RESIZE' && fail "the fixed-size main window can be maximised or resized"

# The trophy button's viewer: cut to its two panels, 425 px wide with the
# window manager's frame, so that no button of the cut-off column shows.
click "$main" $((783 + 20)) $((429 + 16))
viewer=$(wait_window "Quintaro - High Scores" 20)
sleep 0.3
shoot "$viewer" high-scores-viewer
[ "$(outer_width "$viewer")" = 425 ] || fail "the high-scores viewer is $(outer_width "$viewer") px wide with its frame, not 425"
[ "$(reported_outer_width "$viewer")" = 425 ] || fail "the high-scores viewer's client and reported frame add up to $(reported_outer_width "$viewer") px, not 425"
log "high-scores viewer: 425 px outer; closing it with Escape"
press "$viewer" Escape
wait_gone "$viewer" 10

play_to_the_end
[ -n "$held_again" ] || log "no question was asked from turn 7 on: no mid-game screenshot"
log "high-scores window: Close"
click "$scores" $((418 + 47)) $((63 + 16))
wait_game_ended 30 "after Close in the high-scores window"

check_store "$player"
log "screenshots in $artifacts"
