#!/usr/bin/env bash
# Runs an accessibility client against the real game the way a screen reader
# meets it: a private X server, a private session bus, and on it the desktop's
# accessibility bus and registry, started on demand by the bus itself. The
# game is told to expose its tree although no desktop asked for it.
#
#   run_on_bus.sh LIMIT ARTIFACT_DIR SCRIPT ARGS...
#
# SCRIPT runs under python3 with pyatspi and starts the game itself. Nothing
# outlives the run: the whole session is one process group, ended at the end.
set -euo pipefail
limit=$1 artifacts=$2
shift 2

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in Xvfb dbus-run-session timeout; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup-deps installs it)"
done
# The distribution's own python3 carries its python3-pyatspi, whichever
# python3 comes first on the PATH.
python=""
for candidate in /usr/bin/python3 "$(command -v python3 || true)"; do
  [ -n "$candidate" ] && [ -x "$candidate" ] && "$candidate" -c 'import pyatspi' 2>/dev/null && { python=$candidate; break; }
done
[ -n "$python" ] || fail "no python3 with pyatspi (scripts/setup-deps installs python3-pyatspi)"
[ -f /usr/share/dbus-1/services/org.a11y.Bus.service ] || [ -f /usr/local/share/dbus-1/services/org.a11y.Bus.service ] ||
  fail "the accessibility bus (at-spi2-core) is not installed"

# shellcheck source=../e2e/xserver.sh
. "$(dirname "$0")/../e2e/xserver.sh"

rm -rf "$artifacts"
mkdir -p "$artifacts"
work=$(mktemp -d "${TMPDIR:-/tmp}/quintaro-a11y.XXXXXX")
xvfb="" session=""
cleanup() {
  local status=$?
  set +e
  trap - EXIT
  [ -n "$session" ] && kill -- "-$session" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

# The session bus hands DISPLAY on to the accessibility bus it starts, which
# publishes its address on the X server's root window.
start_xserver
export HOME="$work/home"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS QT_ACCESSIBILITY
mkdir -p "$HOME"

# timeout puts itself and everything below it into a process group of its
# own: the bus daemons it starts are ended with it, however the run ends.
# Their output goes to a file, so no daemon keeps ctest's pipe open.
timeout -k 5 "$limit" dbus-run-session -- "$python" "$@" >"$work/client.log" 2>&1 &
session=$!
status=0
wait "$session" || status=$?
cat "$work/client.log"
cp "$work/client.log" "$artifacts/client.log"
[ "$status" -ne 124 ] || fail "the check did not end within ${limit}s"
exit "$status"
