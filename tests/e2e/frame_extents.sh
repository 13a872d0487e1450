#!/usr/bin/env bash
# The narrow high-scores window follows the frame the window manager reports,
# also when it reports one only after the window is mapped, or changes it
# later. No window manager runs: the test plays its part, writing
# _NET_FRAME_EXTENTS on the trophy button's viewer once it is on screen, then
# another, and each time the client must narrow so that client and frame
# make 425 px.
#
#   frame_extents.sh GAME PROBE ARTIFACT_DIR
set -euo pipefail
program=$1 probe=$2 artifacts=$3
limit=120 window_manager=none

# shellcheck source=session.sh
. "$(dirname "$0")/session.sh"
need_tools Xvfb xdotool xprop xwininfo
start_session

start_game "$program"
dialog=$(wait_window "Quintaro - New Game" 60) || exit 1
timeout 10 xdotool windowfocus --sync "$dialog" || fail "could not focus the new-game dialog"
xdotool type --delay 30 "Fran Frame"
press "$dialog" Return
wait_gone "$dialog" 20
main=$(wait_window Quintaro 30)
sleep 0.3
click "$main" $((783 + 20)) $((429 + 16))
viewer=$(wait_window "Quintaro - High Scores" 20)
sleep 0.3

client_width() { xwininfo -id "$viewer" | sed -n 's/^ *Width: //p'; }
[ "$(client_width)" = 425 ] || fail "with no frame the viewer is $(client_width) px wide, not 425"

# A frame reported after mapping, then a frame changed.
for extents in "3, 4, 20, 2" "5, 5, 29, 5"; do
  xprop -id "$viewer" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS "$extents"
  IFS=', ' read -r left right _ <<<"$extents"
  want=$((425 - left - right))
  until=$((SECONDS + 10))
  until [ "$(client_width)" = "$want" ]; do
    [ "$SECONDS" -le "$until" ] || fail "with a frame of $extents the viewer is $(client_width) px wide, not $want"
    sleep 0.1
  done
  log "frame $extents: the viewer's client is $want px, 425 with the frame"
done
shoot "$viewer" high-scores-viewer
