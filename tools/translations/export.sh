#!/usr/bin/env bash
# Writes the game's texts for translators to EXCHANGE_DIR/strings.tsv,
# keeping the ids an earlier list gave.
#
#   tools/translations/export.sh EXCHANGE_DIR
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
exchange=$1
lupdate=$(command -v lupdate-qt6 || echo /usr/lib/qt6/bin/lupdate)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$top"
mkdir -p "$exchange"
"$lupdate" -silent src translations/DesktopTexts.h -ts "$work/template.ts" -locations absolute -no-obsolete
python3 tools/translations/exchange.py export "$work/template.ts" "$exchange/strings.tsv"
