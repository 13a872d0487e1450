#!/usr/bin/env bash
# The game on Wayland: Qt's wayland platform inside weston, nested in a
# private X server (weston's X11 backend gives it a keyboard and a pointer; a
# compositor without any input device makes Qt 6.4's text input crash as soon
# as a line edit has the focus, in any Qt program). From the keyboard it types
# a name and presses Enter, which must reach the store, then rolls once and
# enters a score, answering the questions with Enter, and checks that the game
# is still running. Screenshots of the screen are kept in ARTIFACT_DIR.
#
#   wayland_smoke.sh GAME PROBE ARTIFACT_DIR
#
# Exit status 77 (skipped) when weston or Qt's wayland platform is missing.
set -euo pipefail
program=$1 probe=$2 artifacts=$3
player="Wanda Wayland"

command -v weston >/dev/null || { echo "SKIP: weston is not installed (scripts/setup-deps installs it)"; exit 77; }
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
ls "$plugins"/platforms/libqwayland-*.so >/dev/null 2>&1 ||
  { echo "SKIP: Qt's wayland platform is not installed (qt6-wayland)"; exit 77; }

rm -rf "$artifacts"
mkdir -p "$artifacts"
work=$(mktemp -d "${TMPDIR:-/tmp}/quintaro-wayland.XXXXXX")
game="" xvfb="" weston=""
cleanup() {
  local status=$?
  set +e
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "$weston" ] && kill "$weston" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  for log in game weston; do [ -f "$work/$log.log" ] && cp "$work/$log.log" "$artifacts/"; done
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
log() { echo "[${SECONDS}s] $*"; }
shoot() { "$probe" grab root "$artifacts/$1.png" || log "could not take screenshot $1"; }
fail() {
  echo "FAIL: $*" >&2
  shoot failure
  [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" >&2
  exit 1
}
alive() { kill -0 "$game" 2>/dev/null || fail "the game ended $1"; }

# shellcheck source=xserver.sh
. "$(dirname "$0")/xserver.sh"
start_xserver
export DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null/no-session-bus
weston --backend=x11-backend.so --socket=quintaro-wayland --width=1100 --height=800 --idle-time=0 --no-config \
  >"$work/weston.log" 2>&1 &
weston=$!
until=$((SECONDS + 30))
until [ -S "$XDG_RUNTIME_DIR/quintaro-wayland" ]; do
  kill -0 "$weston" 2>/dev/null || { tail -n 30 "$work/weston.log" >&2; fail "weston did not start (its last lines above)"; }
  [ "$SECONDS" -le "$until" ] || fail "weston opened no socket within 30s"
  sleep 0.1
done
log "weston on $DISPLAY"

# The game sees Wayland only.
(unset DISPLAY; exec env QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=quintaro-wayland "$program") >"$work/game.log" 2>&1 &
game=$!

# The dialog is known on screen by its banner, the only large white area
# the game shows: most of a grid of points over weston's output turn white.
grid=()
for y in $(seq 60 20 780); do for x in $(seq 20 20 1080); do grid+=("$x" "$y"); done; done
white_points() { "$probe" pixels root "${grid[@]}" 2>/dev/null | grep -c '^255 255 255$' || true; }
until=$((SECONDS + 60))
until [ "$(white_points)" -ge 300 ]; do
  alive "before its new-game dialog was shown"
  [ "$SECONDS" -le "$until" ] || fail "no new-game dialog on screen within 60s"
  sleep 0.2
done
sleep 0.5
shoot new-game
# Weston gives a new window the keyboard; the name goes there.
xdotool type --delay 40 "$player"
xdotool key Return
until=$((SECONDS + 20))
until [ -n "$("$probe" names 2>/dev/null | head -n1)" ]; do
  alive "after Start"
  [ "$SECONDS" -le "$until" ] || fail "Start stored no name within 20s"
  sleep 0.2
done
stored=$("$probe" names | head -n1)
[ "$stored" = "$player" ] || fail "the dialog took \"$stored\" for \"$player\""
log "new-game dialog: Start took \"$player\""
sleep 1
shoot main-start

# One turn: roll, score the cursor's category, yes to every question.
xdotool key r
sleep 3
alive "after a roll"
shoot main-rolled
xdotool key s
for _ in 1 2; do sleep 1; alive "while entering a score"; xdotool key Return; done
sleep 1
alive "after a turn"
shoot main-turn-entered
log "a turn played on Wayland; screenshots in $artifacts"
