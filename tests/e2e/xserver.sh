# Sourced by the end-to-end games and the accessibility check: a private X
# server for the game, and an environment in which the game meets nothing of
# the desktop it runs on (no scaling, theme, style or language of the user's,
# no Wayland, no profile of the user's).
#
# The caller has made the folder `work` and defined `fail`; start_xserver
# sets `xvfb` to the server's process, which the caller ends.

start_xserver() {
  Xvfb -displayfd 5 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset 5>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  # The server writes its display number once it accepts clients: a slow
  # machine only waits longer, it never races the first client.
  local until=$((SECONDS + 20))
  until grep -q . "$work/display" 2>/dev/null; do
    kill -0 "$xvfb" 2>/dev/null || { tail -n 30 "$work/xvfb.log" >&2; fail "Xvfb did not start (its last lines above)"; }
    [ "$SECONDS" -le "$until" ] || fail "Xvfb gave no display number within 20s"
    sleep 0.1
  done
  mkdir -m 700 "$work/runtime"
  export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb QUINTARO_AUDIO_DRIVER=dummy
  export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
  unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE WAYLAND_DISPLAY
  # The game, and the screen reader that reads it, in the game's own English
  # whatever the desktop's language; a check of another language asks for it.
  export LANGUAGE=C
  # Under AddressSanitizer: libxkbcommon-x11, which the X11 platform plugin
  # loads, strndup()s a counted buffer without a terminating null, which
  # strict_string_checks reports although strndup never reads past the count.
  if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS=${ASAN_OPTIONS//strict_string_checks=1/strict_string_checks=0}
  fi
}
