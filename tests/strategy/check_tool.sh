#!/usr/bin/env bash
# quintaro-strategy from a terminal: its help, and the command lines it must
# refuse before it spends any time on the table.
#
#   check_tool.sh PROGRAM
set -uo pipefail
tool=$1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A cache of the test's own, so that nothing the user keeps is touched.
XDG_CACHE_HOME=$(mktemp -d "${TMPDIR:-/tmp}/quintaro-tool.XXXXXX")
export XDG_CACHE_HOME
trap 'rm -rf "$XDG_CACHE_HOME"' EXIT

help=$("$tool" --help) || fail "--help failed (status $?)"
for word in value simulate duel advise SHEET/DICE/HOLDS/ROLLS optimal good casual XDG_CACHE_HOME; do
  grep -q -- "$word" <<<"$help" || fail "--help does not mention $word"
done

# Each must fail with status 2 and say why on standard error, printing nothing else.
refuse() {
  local out err status
  err=$(mktemp)
  out=$("$tool" "$@" 2>"$err")
  status=$?
  [ "$status" -eq 2 ] || fail "'$*' ended with status $status, not 2"
  [ -z "$out" ] || fail "'$*' printed: $out"
  [ -s "$err" ] || fail "'$*' said nothing on standard error"
  rm -f "$err"
}
refuse
refuse play
refuse value extra
refuse simulate
refuse simulate 10
refuse simulate ten 1
refuse simulate 0 1
refuse simulate 10 1 expert
refuse duel 10 1 optimal
refuse duel 10 1 optimal expert
refuse duel 0 1 optimal good
refuse duel 10 1 optimal good casual
refuse advise
refuse advise '-,-,10,-,-,-,-,-,-,-,-,-,-/33561/-----/1'
refuse advise '-,-,-,-,-,-,-,-,-,-,-,-,-/33561/-----/4'

# None of them made a table.
[ -z "$(find "$XDG_CACHE_HOME" -type f)" ] || fail "a refused command line wrote to the cache"

[ "$failures" -eq 0 ] || exit 1
echo "quintaro-strategy refuses what it does not know"
