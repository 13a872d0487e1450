#!/usr/bin/env bash
# The program started where there is no display to open a window on, as from
# a terminal over ssh: one plain line that says so, status 1, no abort (Qt's
# own answer is a core-dumping abort with advice about reinstalling). A Wayland
# name that leads nowhere is no display either. --help and --version still
# answer there.
#
#   check_no_display.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/quintaro-nodisplay.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# An X display number that no server holds here, for a DISPLAY that names a
# server which does not answer.
silent=900
while [ -e "/tmp/.X11-unix/X$silent" ] || [ -e "/tmp/.X$silent-lock" ]; do silent=$((silent + 1)); done

# CASE: a name and the environment it starts in, beyond having no display.
cases=(
  "an X display that does not answer|DISPLAY=:$silent"
  "nothing set|"
  "a Wayland name with no socket|WAYLAND_DISPLAY=wayland-7 XDG_RUNTIME_DIR=$work"
  "a Wayland path to nothing|WAYLAND_DISPLAY=$work/wayland-0"
  "a Wayland name without a runtime folder|WAYLAND_DISPLAY=wayland-0"
  "a Wayland session with no server|XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=$work"
  "an empty DISPLAY|DISPLAY="
  "X asked for with -platform|-platform xcb"
)
for entry in "${cases[@]}"; do
  what=${entry%%|*} rest=${entry#*|}
  envs=() args=()
  for word in $rest; do
    case $word in -*|xcb) args+=("$word") ;; *) envs+=("$word") ;; esac
  done
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u XDG_RUNTIME_DIR "${envs[@]}" \
    timeout 30 "$program" "${args[@]}" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1"
  [ ! -s "$work/out" ] || fail "$what: printed on standard output: $(head -c 200 "$work/out")"
  lines=$(wc -l <"$work/err")
  if [ "$lines" -ne 1 ] || ! grep -q '^quintaro: no display found' "$work/err"; then
    fail "$what: said, in $lines line(s): $(head -c 400 "$work/err")"
  fi
done
[ "$failures" -gt 0 ] || echo "said: $(cat "$work/err")"

for option in --help --version; do
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 30 "$program" "$option" >"$work/out" 2>&1 || status=$?
  [ "$status" -eq 0 ] && [ -s "$work/out" ] || fail "$option without a display: status $status, printed: $(head -c 200 "$work/out")"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "no-display checks passed"
