#!/usr/bin/env bash
# Builds the layering probes: the first must compile, every other one must
# fail on its one include; those after --private must fail because what they
# touch is private to another folder.
#
#   check_layering.sh BUILD_DIR ALLOWED_PROBE FORBIDDEN_PROBE... [--private PROBE...]
set -uo pipefail
build=$1 allowed=$2
shift 2

# The compiler's messages are read below: in English, whatever the desktop's language.
export LC_ALL=C.UTF-8 LANGUAGE=

failures=0
log=$(mktemp "${TMPDIR:-/tmp}/quintaro-layering.XXXXXX")
trap 'rm -f "$log"' EXIT

if ! cmake --build "$build" --target "$allowed" >"$log" 2>&1; then
  cat "$log" >&2
  echo "FAIL: $allowed does not compile, so the other probes prove nothing" >&2
  exit 1
fi

private=0
for probe in "$@"; do
  if [ "$probe" = --private ]; then private=1; continue; fi
  if cmake --build "$build" --target "$probe" >"$log" 2>&1; then
    echo "FAIL: $probe compiled: it reaches what its folder may not use" >&2
    failures=$((failures + 1))
  elif [ $private = 0 ] && ! grep -q "fatal error: .*: No such file or directory" "$log"; then
    cat "$log" >&2
    echo "FAIL: $probe failed, but not for want of the header it includes" >&2
    failures=$((failures + 1))
  elif [ $private = 1 ] && ! grep -qE "error: .*(is private|is inaccessible|is protected) within this context" "$log"; then
    cat "$log" >&2
    echo "FAIL: $probe failed, but not because what it touches is private" >&2
    failures=$((failures + 1))
  else
    echo "ok: $probe cannot reach what its folder may not use"
  fi
done
exit $((failures > 0))
