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

for tool in Xvfb xdotool xprop cmake; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/setup-deps installs it)" >&2; exit 1; }
done

rm -rf "$artifacts"
mkdir -p "$artifacts"
work=$(mktemp -d "${TMPDIR:-/tmp}/quintaro-e2e.XXXXXX")
game="" xvfb="" watchdog=""

cleanup() {
  local status=$?
  # Every step runs, whichever of the processes has already gone.
  set +e
  trap - EXIT TERM
  [ -n "$watchdog" ] && kill "$watchdog" 2>/dev/null
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  [ -f "$work/game.log" ] && cp "$work/game.log" "$artifacts/game.log"
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'echo "FAIL: the game was not over within ${limit}s" >&2; shoot_all timeout; exit 124' TERM
# The watchdog takes its sleep with it when cleanup stops it: a leftover
# sleep would keep ctest waiting on the output pipe long after the game.
( trap 'kill "$sleeper"; exit 0' TERM; sleep "$limit" & sleeper=$!; wait "$sleeper" && kill -TERM $$ ) >/dev/null 2>&1 &
watchdog=$!

log() { echo "[${SECONDS}s] $*"; }

# --- the screen, as the player sees it ------------------------------------

# The game's top-level windows that are on screen.
game_windows() { xdotool search --onlyvisible --pid "$game" 2>/dev/null || true; }
window_name() { xdotool getwindowname "$1" 2>/dev/null || true; }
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

declare -A seen=()
keep_first() { [ -n "${seen[$2]:-}" ] || { seen[$2]=1; shoot "$1" "$2"; }; }
midgame_taken=""

# Rolls once and scores the first open category, answering every question
# with its default (Yes). From turn 7 on, the first question is answered No
# once, to see the turn stay open, and the main window is kept mid-game.
play_turn() {
  local turn=$1 before target reacted quiet w name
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
      for w in $(game_windows); do
        [ "$w" = "$main" ] && continue
        name=$(window_name "$w")
        case $name in
          Confirm)
            keep_first "$w" confirm
            if [ "$turn" -ge 7 ] && [ -z "$midgame_taken" ]; then
              press "$w" n
              wait_gone "$w" 10
              log "turn $turn: answered No; holding dice 1 and 2 and rolling again"
              hold_two_and_roll
              midgame_taken=1
            else
              press "$w" Return
              wait_gone "$w" 10
            fi
            reacted=1 quiet=$((SECONDS + 2))
            ;;
          "Quintaro - High Scores")
            return 0 ;;
          "Quintaro - New Game" | Quintaro)
            shoot "$w" unexpected
            fail "unexpected window \"$name\" during turn $turn" ;;
          *)
            # The celebration of a five of a kind: no title, no buttons; it
            # closes by itself and enters the score.
            keep_first "$w" celebration
            log "turn $turn: five of a kind"
            wait_gone "$w" 30
            sleep 0.3
            return 0 ;;
        esac
      done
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

Xvfb -displayfd 5 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset 5>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
until=$((SECONDS + 20))
until grep -q . "$work/display" 2>/dev/null; do
  kill -0 "$xvfb" 2>/dev/null || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
  [ "$SECONDS" -le "$until" ] || fail "Xvfb gave no display number within 20s"
  sleep 0.1
done
mkdir -m 700 "$work/runtime"
export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
# No session bus of the desktop's, and none started for the game: without an
# address libdbus autolaunches one under the X server, and under the
# sanitizers that child can hang the game's start for good. An address that
# can never answer means "no bus" at once.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null/no-session-bus
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE WAYLAND_DISPLAY
# Under AddressSanitizer: libxkbcommon-x11, which the X11 platform plugin
# loads, strndup()s a counted buffer without a terminating null, which
# strict_string_checks reports although strndup never reads past the count.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS=${ASAN_OPTIONS//strict_string_checks=1/strict_string_checks=0}
fi
log "X server on $DISPLAY"

"$program" >"$work/game.log" 2>&1 &
game=$!

# The start-up watchdog: a game that shows no dialog within the minute is
# taken for hung, photographed and killed by the cleanup.
dialog=$(wait_window "Quintaro - New Game" 60) || exit 1
for w in $(game_windows); do
  [ "$(window_name "$w")" = Quintaro ] && fail "the main window is on screen before the new-game dialog has closed"
done
shoot "$dialog" new-game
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

for turn in $(seq 1 13); do
  play_turn "$turn"
  game_windows | while read -r w; do [ "$(window_name "$w")" = "Quintaro - High Scores" ] && echo "$w"; done | grep -q . && break
done
log "sheet at the end: $(sheet_state)"
[ -n "$midgame_taken" ] || log "no question was asked from turn 7 on: no mid-game screenshot"

scores=$(wait_window "Quintaro - High Scores" 30)
sleep 0.3
shoot "$main" main-game-over
shoot "$scores" high-scores
log "high-scores window: Close"
click "$scores" $((418 + 47)) $((63 + 16))
until=$((SECONDS + 30))
while kill -0 "$game" 2>/dev/null; do
  [ "$SECONDS" -le "$until" ] || fail "the game did not end after Close in the high-scores window"
  sleep 0.1
done
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || fail "the game exited with status $status"

# --- what the store kept ------------------------------------------------------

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
log "screenshots in $artifacts"
