#!/usr/bin/env bash
# Every translation complete, by Qt's tools' own reports: lupdate finds no
# text of the sources that a .ts file lacks and none it keeps that the
# sources lost, and lrelease builds every entry finished, none left out.
#
#   check_complete.sh SOURCE_DIR TS_FILE...
set -euo pipefail
top=$1
shift
lupdate=$(command -v lupdate-qt6 || echo /usr/lib/qt6/bin/lupdate)
lrelease=$(command -v lrelease-qt6 || echo /usr/lib/qt6/bin/lrelease)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ $# -gt 0 ] || { echo "no .ts files given" >&2; exit 1; }
failed=0
for ts in "$@"; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  before=$(grep -c '<message' "$work/$name")
  # The copy, not the committed file, is brought in line with the sources.
  report=$(cd "$top" && "$lupdate" src translations/DesktopTexts.h -ts "$work/$name" -locations none -no-obsolete 2>&1)
  found=$(sed -n 's/.*Found \([0-9]*\) source text(s) (\([0-9]*\) new and \([0-9]*\) already existing).*/\1 \2 \3/p' <<<"$report")
  after=$(grep -c '<message' "$work/$name")
  read -r total new existing <<<"${found:-x x x}"
  if [ "$new" != 0 ] || [ "$total" != "$existing" ] || [ "$before" != "$after" ]; then
    echo "$name: lupdate: $total texts in the sources, $new of them new to the file; $before entries before, $after after" >&2
    grep -E 'Found|obsolete|Removed' <<<"$report" >&2 || true
    failed=1
  fi
  release=$("$lrelease" "$work/$name" -qm "$work/${name%.ts}.qm" 2>&1)
  generated=$(sed -n 's/.*Generated \([0-9]*\) translation(s) (\([0-9]*\) finished and \([0-9]*\) unfinished).*/\1 \2 \3/p' <<<"$release")
  read -r made finished unfinished <<<"${generated:-x x x}"
  if [ "$unfinished" != 0 ] || [ "$made" != "$total" ] || grep -q 'Ignored\|untranslated' <<<"$release"; then
    echo "$name: lrelease: $release" >&2
    failed=1
  fi
  [ $failed = 0 ] && echo "$name: $total texts, all finished"
done
exit $failed
