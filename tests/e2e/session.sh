# Sourced by the end-to-end games: a fresh X server and profile, the game's
# windows as a player sees them, the main window's layout, the store.
#
# The caller sets `artifacts`, `probe` and `limit` (seconds for the whole
# game) and then calls start_session; `game` is the game's process once it
# has called start_game.

# shellcheck source=xserver.sh
. "$(dirname "${BASH_SOURCE[0]}")/xserver.sh"

# Before anything starts: each of the programs named must be there.
need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/setup-deps installs it)" >&2; exit 1; }
  done
}

cleanup() {
  local status=$?
  # Every step runs, whichever of the processes has already gone.
  set +e
  trap - EXIT TERM USR1
  [ -n "$watchdog" ] && kill "$watchdog" 2>/dev/null
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  [ -f "$work/game.log" ] && cp "$work/game.log" "$artifacts/game.log"
  rm -rf "$work"
  exit "$status"
}

# A fresh profile and X server, under one deadline for the whole game.
start_session() {
  rm -rf "$artifacts"
  mkdir -p "$artifacts"
  work=$(mktemp -d "${TMPDIR:-/tmp}/quintaro-e2e.XXXXXX")
  game="" xvfb="" watchdog="" wm=""
  trap cleanup EXIT
  # The watchdog signals with USR1, so that a TERM from anywhere else is
  # reported as what it is, not as a game that ran out of time.
  trap 'echo "FAIL: the game was not over within ${limit}s" >&2; shoot_all timeout; exit 124' USR1
  trap 'echo "FAIL: stopped from outside by SIGTERM" >&2; shoot_all stopped; exit 143' TERM
  # The watchdog takes its sleep with it when cleanup stops it: a leftover
  # sleep would keep ctest waiting on the output pipe long after the game.
  ( trap 'kill "$sleeper"; exit 0' TERM; sleep "$limit" & sleeper=$!; wait "$sleeper" && kill -USR1 $$ ) >/dev/null 2>&1 &
  watchdog=$!

  start_xserver
  # No session bus of the desktop's, and none started for the game: without an
  # address libdbus autolaunches one under the X server, and under the
  # sanitizers that child can hang the game's start for good. An address that
  # can never answer means "no bus" at once.
  export DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null/no-session-bus
  log "X server on $DISPLAY"
  # A caller that plays the window manager's part itself sets window_manager=none.
  [ "${window_manager:-openbox}" = none ] || start_window_manager
}

# A real window manager frames the windows, as on a player's desktop: its
# frame counts in an outer size, and it decides which actions a window offers.
start_window_manager() {
  command -v openbox >/dev/null || fail "openbox is not installed (scripts/setup-deps installs it)"
  # Its configuration is the system's default: XDG_CONFIG_HOME is the fresh profile.
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm=$!
  local until=$((SECONDS + 20))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    kill -0 "$wm" 2>/dev/null || { tail -n 30 "$work/openbox.log" >&2; fail "openbox did not start (its last lines above)"; }
    [ "$SECONDS" -le "$until" ] || fail "openbox did not manage the screen within 20s"
    sleep 0.1
  done
  log "window manager: openbox"
}

# The actions the window manager offers on a window, one a line.
allowed_actions() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | sed 's/^[^=]*= //; s/, /\n/g'; }

# The new-game dialog has no system menu: nothing may minimise (which would
# leave no window on screen), maximise or resize it.
check_dialog_actions() {
  local actions
  actions=$(allowed_actions "$1")
  [ -n "$actions" ] || fail "the window manager gave the new-game dialog no allowed actions"
  if grep -qE '_NET_WM_ACTION_(MINIMIZE|MAXIMIZE_HORZ|MAXIMIZE_VERT|RESIZE)' <<<"$actions"; then
    fail "the new-game dialog offers $(grep -E 'MINIMIZE|MAXIMIZE|RESIZE' <<<"$actions" | tr '\n' ' ')"
  fi
}

# The width of the frame the window manager drew around a window: the window
# it was reparented into, whose width the player sees.
outer_width() {
  local parent
  parent=$(xwininfo -children -id "$1" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
  xwininfo -id "$parent" | sed -n 's/^ *Width: //p'
}

# The window's outer width, frame included, as the window manager reports it.
reported_outer_width() {
  local width extents left right
  width=$(xwininfo -id "$1" | sed -n 's/^ *Width: //p')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p')
  IFS=', ' read -r left right _ <<<"$extents"
  echo $((width + ${left:-0} + ${right:-0}))
}

# Starts the program; its output is kept with the artifacts.
start_game() {
  "$1" >"$work/game.log" 2>&1 &
  game=$!
}

# Waits for the game to end by itself, cleanly.
wait_game_ended() {
  local seconds=$1 when=$2 status=0
  local until=$((SECONDS + seconds))
  while kill -0 "$game" 2>/dev/null; do
    [ "$SECONDS" -le "$until" ] || fail "the game did not end $when"
    sleep 0.1
  done
  wait "$game" || status=$?
  game=""
  [ "$status" -eq 0 ] || fail "the game exited with status $status"
}

log() { echo "[${SECONDS}s] $*"; }

# --- the screen, as the player sees it ------------------------------------

# The game's top-level windows that are on screen.
game_windows() { xdotool search --onlyvisible --pid "$game" 2>/dev/null || true; }
window_name() { xdotool getwindowname "$1" 2>/dev/null || true; }
# The celebration of a five of a kind has no title of its own (the server may
# show the program's name, as on a message box), so it is known by its size.
is_celebration() { xdotool getwindowgeometry "$1" 2>/dev/null | grep -q "Geometry: 649x272"; }
shoot() { "$probe" grab "$1" "$artifacts/$2.png" || log "could not take screenshot $2"; }
shoot_all() {
  local w n=0
  [ -n "$game" ] || return 0
  for w in $(game_windows); do n=$((n + 1)); shoot "$w" "$1-$n"; done
}
fail() {
  echo "FAIL: $*" >&2
  shoot_all failure
  [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" >&2
  exit 1
}
game_alive() { kill -0 "$game" 2>/dev/null || fail "the game ended unexpectedly"; }

# Waits for a window of the game with exactly this title; prints its id.
wait_window() {
  local title=$1 seconds=$2 w
  local until=$((SECONDS + seconds))
  while [ "$SECONDS" -le "$until" ]; do
    game_alive
    for w in $(game_windows); do
      [ "$(window_name "$w")" = "$title" ] && { echo "$w"; return 0; }
    done
    sleep 0.1
  done
  fail "no \"$title\" window within ${seconds}s"
}

wait_gone() {
  local w=$1 seconds=$2
  local until=$((SECONDS + seconds))
  while [ "$SECONDS" -le "$until" ]; do
    game_windows | grep -qx "$w" || return 0
    sleep 0.1
  done
  fail "window \"$(window_name "$w")\" still open after ${seconds}s"
}

# No --sync: it never returns when the pointer is already there, and the
# server handles the move before the click anyway.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
press() { timeout 10 xdotool windowfocus --sync "$1" key "$2" || fail "could not press $2"; }

# --- the main window's layout (client coordinates) ------------------------

roll_x=$((454 + 195 + 38)) roll_y=$((55 + 224 + 38))
die_y=$((55 + 48 + 38)) bar_y=$((55 + 126 + 2))
die_x() { local left=(0 17 105 193 281 371); echo $((454 + ${left[$1]} + 38)); }
# Categories 0-5 are the upper section's cells, 6-12 the lower section's.
cell_left() { if [ "$1" -lt 6 ]; then echo $((8 + 162)); else echo $((231 + 162)); fi; }
cell_top() { if [ "$1" -lt 6 ]; then echo $((55 + 48 + 33 * $1)); else echo $((55 + 48 + 33 * ($1 - 6))); fi; }
cell_click() { click "$main" $(($(cell_left "$1") + 20)) $(($(cell_top "$1") + 13)); }

# One character per category: o for open (a white cell), x for entered.
sheet_state() {
  local c points=()
  for c in $(seq 0 12); do points+=($(($(cell_left "$c") + 4)) $(($(cell_top "$c") + 4))); done
  "$probe" pixels "$main" "${points[@]}" | awk '{ printf ($0 == "255 255 255") ? "o" : "x" }'
}
entered_count() { local s; s=$(sheet_state | tr -d o); echo "${#s}"; }
# A box over the main window hides cells, so the sheet is read only while the
# main window is alone on screen, before and after the look.
alone() { [ "$(game_windows | grep -cvx "$main")" -eq 0 ]; }
score_entered() { local n; alone || return 1; n=$(entered_count); alone && [ "$n" -gt "$1" ]; }
first_open() { local s; s=$(sheet_state); s=${s%%o*}; echo "${#s}"; }

# --- the windows a turn opens ------------------------------------------------

declare -A seen=()
# A screenshot of the first window of each kind.
keep_first() { [ -n "${seen[$2]:-}" ] || { seen[$2]=1; shoot "$1" "$2"; }; }
held_again=""

# Answers the windows the game has opened over the main window, as a player
# would: every question with Enter (Yes), except that from turn 7 on the
# first one is answered N once and the command AGAIN holds dice and rolls
# again. Sets `turn_over` when the turn has ended in a window of its own (a
# five of a kind, which enters itself, or the high scores), `answered` when
# a question was answered. It returns nothing, so that a failing step inside
# it still stops the game under set -e.
answer_windows() {
  local turn=$1 again=$2 w name
  turn_over="" answered=""
  for w in $(game_windows); do
    [ "$w" = "$main" ] && continue
    name=$(window_name "$w")
    is_celebration "$w" && name=celebration
    case $name in
      Confirm)
        keep_first "$w" confirm
        if [ "$turn" -ge 7 ] && [ -z "$held_again" ]; then
          press "$w" n
          wait_gone "$w" 10
          log "turn $turn: answered N; holding dice 1 and 2 and rolling again"
          "$again"
          held_again=1
        else
          press "$w" Return
          wait_gone "$w" 10
        fi
        answered=1
        ;;
      "Quintaro - High Scores")
        turn_over=1
        return ;;
      "Quintaro - New Game" | Quintaro)
        shoot "$w" unexpected
        fail "unexpected window \"$name\" during turn $turn" ;;
      *)
        # The celebration of a five of a kind: no title, no buttons; it
        # closes by itself and enters the score, wherever the cursor is.
        keep_first "$w" celebration
        log "turn $turn: five of a kind"
        wait_gone "$w" 30
        sleep 0.3
        turn_over=1
        return ;;
    esac
  done
}

# Plays the caller's play_turn for each of the thirteen turns, or until the
# game is over sooner, then waits for the high-scores window and keeps
# pictures of it and of the final sheet; `scores` is that window.
play_to_the_end() {
  local turn
  for turn in $(seq 1 13); do
    play_turn "$turn"
    game_windows | while read -r w; do [ "$(window_name "$w")" = "Quintaro - High Scores" ] && echo "$w"; done | grep -q . && break
  done
  log "sheet at the end: $(sheet_state)"
  scores=$(wait_window "Quintaro - High Scores" 30) || exit 1
  sleep 0.3
  shoot "$main" main-game-over
  shoot "$scores" high-scores
}

# --- what the store kept ------------------------------------------------------

# Checks that a solo game of this player is the only entry of the top ten,
# dated today, and that the names stored are the solo player's.
check_store() {
  local player=$1 table today row name score date others names
  table=$("$probe" scores) || fail "cannot read the top ten"
  printf '%s\n' "$table" >"$artifacts/top-ten.txt"
  today=$("$probe" today)
  IFS=$'\t' read -r row name score date <<<"$(head -n1 <<<"$table")"
  [ "$name" = "$player" ] || fail "row 1 holds \"$name\", not \"$player\""
  [ "$score" -ge 5 ] 2>/dev/null || fail "row 1's score is \"$score\"; a chance alone scores 5 or more"
  [ "$date" = "$today" ] || fail "row 1's date is \"$date\", not today ($today)"
  others=$(tail -n +2 <<<"$table" | awk -F'\t' '$2 != ""')
  [ -z "$others" ] || fail "rows other than the first are filled on a fresh profile: $others"
  names=$("$probe" names) || fail "cannot read the player names"
  [ "$(head -n1 <<<"$names")" = "$player" ] || fail "the stored first name is not \"$player\""
  [ -z "$(sed -n 2p <<<"$names")" ] || fail "a solo game stored a second name"
  log "game over: $player scored $score, in row 1 of the top ten on $date"
}
