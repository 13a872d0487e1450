#!/usr/bin/env bash
# Builds the layering probes: the first must compile, every other one must
# fail on its one include.
#
#   check_layering.sh BUILD_DIR ALLOWED_PROBE FORBIDDEN_PROBE...
set -uo pipefail
build=$1 allowed=$2
shift 2

failures=0
log=$(mktemp "${TMPDIR:-/tmp}/quintaro-layering.XXXXXX")
trap 'rm -f "$log"' EXIT

if ! cmake --build "$build" --target "$allowed" >"$log" 2>&1; then
  cat "$log" >&2
  echo "FAIL: $allowed does not compile, so the other probes prove nothing" >&2
  exit 1
fi

for probe in "$@"; do
  if cmake --build "$build" --target "$probe" >"$log" 2>&1; then
    echo "FAIL: $probe compiled: its folder reaches a header it may not use" >&2
    failures=$((failures + 1))
  elif ! grep -q "fatal error: .*: No such file or directory" "$log"; then
    cat "$log" >&2
    echo "FAIL: $probe failed, but not for want of the header it includes" >&2
    failures=$((failures + 1))
  else
    echo "ok: $probe cannot include what its folder may not use"
  fi
done
exit $((failures > 0))
