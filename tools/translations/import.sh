#!/usr/bin/env bash
# Builds translations/quintaro_<lang>.ts from a translator's rows.
#
#   tools/translations/import.sh EXCHANGE_DIR LANG...
#
# EXCHANGE_DIR holds strings.tsv (made by export.sh) and one <lang>.tsv per
# language. A language whose file is missing, incomplete or wrong is left
# out with the reason; the others are written, in lupdate's own layout.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
exchange=$1
shift
lupdate=$(command -v lupdate-qt6 || echo /usr/lib/qt6/bin/lupdate)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$top"
"$lupdate" -silent src translations/DesktopTexts.h -ts "$work/template.ts" -locations none -no-obsolete
status=0
for lang in "$@"; do
  if [ ! -f "$exchange/$lang.tsv" ]; then
    echo "$lang: no $exchange/$lang.tsv; left out" >&2
    status=1
    continue
  fi
  if python3 tools/translations/exchange.py import "$work/template.ts" "$exchange/strings.tsv" \
      "$exchange/$lang.tsv" "$work/quintaro_$lang.ts" "$lang"; then
    "$lupdate" -silent src translations/DesktopTexts.h -ts "$work/quintaro_$lang.ts" -locations none -no-obsolete
    mv "$work/quintaro_$lang.ts" "translations/quintaro_$lang.ts"
  else
    echo "$lang: left out" >&2
    status=1
  fi
done
exit $status
