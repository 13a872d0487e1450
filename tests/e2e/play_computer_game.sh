#!/usr/bin/env bash
# Plays one whole game against the computer with the keyboard alone: the
# computer chosen in the new-game dialog with the arrow keys and Tab, the
# expert strength picked from its list, then for each of the player's turns
# R to roll and S to score, questions answered with Enter. The computer's
# turns need nobody: the only box between them is the game's own turn box
# when the dice come back to the player, answered with Enter. The player's
# S keeps being pressed while the computer plays, and must never score for
# it. At the end the high-scores window is closed with Alt+C and "Play
# again?" answered N; the top ten holds the player alone.
#
#   play_computer_game.sh PROGRAM PROBE ARTIFACT_DIR
set -euo pipefail
program=$1 probe=$2 artifacts=$3
limit=${QUINTARO_E2E_LIMIT:-900}
player="Kim Keys"

# shellcheck source=session.sh
. "$(dirname "$0")/session.sh"
need_tools Xvfb xdotool xprop openbox
start_session
# The computer's table is kept in a cache of the session's own.
export XDG_CACHE_HOME="$work/cache"

keys() { local k; for k in "$@"; do press "$main" "$k"; done; }

# The windows over the main window, other than the main window itself.
others() { game_windows | grep -vx "$main" || true; }

# One turn of the player's, then the computer's turn that follows it, up to
# the turn box that hands the dice back (or, on the last turn, the high
# scores). Sets `last` when the high-scores window has come.
play_round() {
  local turn=$1 w name s
  # The computer's first turn may wait for its table to be built, which
  # takes minutes in the sanitizers' build.
  local until=$((SECONDS + (turn == 1 ? 400 : 120)))
  last=""
  log "turn $turn: R, then S"
  keys r
  sleep 1
  while [ "$SECONDS" -le "$until" ]; do
    game_alive
    # Refused while the dice tumble and all through the computer's turn.
    alone && keys s
    for w in $(others); do
      name=$(window_name "$w")
      is_celebration "$w" && name=celebration
      case $name in
        Confirm)
          keep_first "$w" confirm
          press "$w" Return
          wait_gone "$w" 10 ;;
        celebration)
          log "turn $turn: five of a kind"
          wait_gone "$w" 30 ;;
        "Quintaro - High Scores")
          scores=$w
          last=1
          return ;;
        Quintaro)
          # The turn box: the sheet beside it is still the computer's.
          s=$(sheet_state)
          s=${s//o/}
          [ "${#s}" -le "$turn" ] || fail "turn $turn: the computer's sheet holds ${#s} entries after $turn turns: a key of the player's scored for it"
          keep_first "$w" turn-box
          keep_first "$main" main-computer-entered
          log "turn $turn: the computer has played ($((${#s})) entries); Enter on the turn box"
          press "$w" Return
          wait_gone "$w" 10
          sleep 0.3
          return ;;
        *)
          shoot "$w" unexpected
          fail "unexpected window \"$name\" during turn $turn" ;;
      esac
    done
    sleep 0.5
  done
  fail "turn $turn: no turn box in time"
}

# --- the game ---------------------------------------------------------------

start_game "$program"
dialog=$(wait_window "Quintaro - New Game" 60) || exit 1
log "new-game dialog: the computer by Shift+Tab and Space, the expert by Tab and Up, the name, Enter"
timeout 10 xdotool windowfocus --sync "$dialog" || fail "could not focus the new-game dialog"
# Shift+Tab leaves the empty name for the last mode, the computer; Space
# chooses it, and the focus comes back to the name, as a click leaves it.
press "$dialog" shift+Tab
press "$dialog" space
sleep 0.3
xdotool type --delay 30 "$player"
press "$dialog" Tab
press "$dialog" Up
sleep 0.3
shoot "$dialog" new-game-computer
press "$dialog" Tab
press "$dialog" Return
wait_gone "$dialog" 20
main=$(wait_window Quintaro 30) || exit 1
sleep 0.3

for turn in $(seq 1 13); do
  play_round "$turn"
  [ -n "$last" ] && break
  s=$(sheet_state)
  s=${s//o/}
  [ "${#s}" -le "$turn" ] || fail "after turn $turn the player's sheet holds ${#s} entries"
done
[ -n "$last" ] || fail "no high-scores window after the player's last turn"
shoot "$scores" high-scores
log "high-scores window: Alt+C; the computer plays its last turn"
press "$scores" alt+c
wait_gone "$scores" 10
question=""
until=$((SECONDS + 120))
while [ -z "$question" ]; do
  [ "$SECONDS" -le "$until" ] || fail "no question at the game's end within 120s"
  game_alive
  for w in $(others); do
    name=$(window_name "$w")
    case $name in
      "Play again?") question=$w ;;
      "Quintaro - High Scores") shoot "$w" unexpected; fail "the computer's total was offered a place in the top ten" ;;
      *) is_celebration "$w" || { shoot "$w" unexpected; fail "unexpected window \"$name\" in the computer's last turn"; } ;;
    esac
  done
  sleep 0.3
done
shoot "$main" main-game-over
press "$question" n
wait_game_ended 30 "after N to \"Play again?\""

table=$("$probe" scores) || fail "cannot read the top ten"
printf '%s\n' "$table" >"$artifacts/top-ten.txt"
IFS=$'\t' read -r _ name score _ <<<"$(head -n1 <<<"$table")"
[ "$name" = "$player" ] || fail "row 1 holds \"$name\", not \"$player\""
others_rows=$(tail -n +2 <<<"$table" | awk -F'\t' '$2 != ""')
[ -z "$others_rows" ] || fail "the computer entered the top ten: $others_rows"
[ "$("$probe" opponent)" = optimal ] || fail "the expert computer was not remembered (\"$("$probe" opponent)\")"
[ -z "$("$probe" names | sed -n 2p)" ] || fail "a game against the computer stored a second name"
log "game over: $player scored $score, alone in the top ten; screenshots in $artifacts"
