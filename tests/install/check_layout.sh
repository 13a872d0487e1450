#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what a packager and a
# desktop would find there: the program with its Images/ and Sounds/ beside it,
# a relative link in bin/ that resolves to it, the desktop entry, the AppStream
# metainfo and the hicolor icons.
#
#   check_layout.sh BUILD_DIR FULL_BINDIR PREFIX/lib FULL_DATADIR APP_ID
set -euo pipefail
build=$1 bindir=$2 libdir=$3 datadir=$4 app_id=$5

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

dest=$(mktemp -d "${TMPDIR:-/tmp}/quintaro-install.XXXXXX")
trap 'rm -rf "$dest"' EXIT
DESTDIR=$dest cmake --install "$build" >"$dest.log" 2>&1 || { cat "$dest.log" >&2; rm -f "$dest.log"; exit 1; }
rm -f "$dest.log"

appdir=$dest$libdir/quintaro
program=$appdir/quintaro
[ -f "$program" ] && [ -x "$program" ] || fail "program missing or not executable: $libdir/quintaro/quintaro"
head -c 4 "$program" | grep -q $'\x7fELF' || fail "$libdir/quintaro/quintaro is not an ELF program"

# Every picture and sound the game loads, under the names it loads them by.
for f in Dice1.jpg Dice2.jpg Dice3.jpg Dice4.jpg Dice5.jpg Dice6.jpg DiceRoll.jpg DiceRoll2.jpg Sound.bmp Mute.bmp Sound@2x.bmp Mute@2x.bmp; do
  [ -s "$appdir/Images/$f" ] || fail "missing Images/$f"
done
for f in DiceRattle1.wav DiceRattle2.wav Hold.wav Release.wav Select.wav Quintaro.wav; do
  [ -s "$appdir/Sounds/$f" ] || fail "missing Sounds/$f"
done
# A translation for every language the sources ship, and the installed
# program speaking it: its help in German.
for ts in "$(dirname "$0")"/../../translations/quintaro_*.ts; do
  qm=$(basename "${ts%.ts}").qm
  [ -s "$appdir/translations/$qm" ] || fail "missing translations/$qm"
done
if [ -s "$appdir/translations/quintaro_de.qm" ]; then
  helped=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL LANGUAGE=de "$program" --help) ||
    fail "quintaro --help under LANGUAGE=de failed"
  grep -q 'Würfelspiel' <<<"$helped" || fail "quintaro --help under LANGUAGE=de is not German: $helped"
fi
# ... and nothing the build made is left behind.
for folder in Images Sounds translations; do
  if ! diff -r "$build/game/$folder" "$appdir/$folder" >/dev/null; then
    fail "installed $folder/ differs from the build's"
  fi
done

link=$dest$bindir/quintaro
if [ ! -L "$link" ]; then
  fail "$bindir/quintaro is not a symbolic link"
else
  target=$(readlink "$link")
  case $target in /*) fail "$bindir/quintaro points to an absolute path: $target" ;; esac
  [ "$(readlink -f "$link")" = "$(readlink -f "$program")" ] || fail "$bindir/quintaro resolves to $(readlink -f "$link"), not the program"
fi

# The solution's tool, in bin/ itself: it needs no folder beside it, and no display.
tool=$dest$bindir/quintaro-strategy
if [ -f "$tool" ] && [ -x "$tool" ]; then
  env -u DISPLAY -u WAYLAND_DISPLAY "$tool" --help | grep -q "SHEET/DICE/HOLDS/ROLLS" ||
    fail "$bindir/quintaro-strategy --help does not describe a position"
else
  fail "missing $bindir/quintaro-strategy"
fi

desktop=$dest$datadir/applications/$app_id.desktop
metainfo=$dest$datadir/metainfo/$app_id.metainfo.xml
if [ -f "$desktop" ]; then
  desktop-file-validate "$desktop" || fail "installed desktop entry does not validate"
  grep -qx "Exec=quintaro" "$desktop" || fail "desktop entry does not start the program in bin/"
  grep -qx "Icon=$app_id" "$desktop" || fail "desktop entry names another icon than $app_id"
  grep -qx "Categories=Game;BoardGame;" "$desktop" || fail "desktop entry categories are not Game;BoardGame;"
else
  fail "missing $datadir/applications/$app_id.desktop"
fi
if [ -f "$metainfo" ]; then
  appstreamcli validate --no-net "$metainfo" || fail "installed metainfo does not validate"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $app_id.desktop"
else
  fail "missing $datadir/metainfo/$app_id.metainfo.xml"
fi

# The manual page and what Debian asks of every package's documentation.
for f in man/man6/quintaro.6.gz man/man6/quintaro-strategy.6.gz doc/quintaro/copyright doc/quintaro/changelog.gz; do
  [ -s "$dest$datadir/$f" ] || fail "missing $datadir/$f"
done

# PNG: width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }
for size in 16 24 32 48 64 128 256; do
  icon=$dest$datadir/icons/hicolor/${size}x${size}/apps/$app_id.png
  if [ ! -f "$icon" ]; then
    fail "missing icon $datadir/icons/hicolor/${size}x${size}/apps/$app_id.png"
  elif ! head -c 8 "$icon" | cmp -s - <(printf '\x89PNG\r\n\x1a\n'); then
    fail "icon ${size}x${size} is not a PNG"
  elif [ "$(png_size "$icon")" != "${size}x${size}" ]; then
    fail "icon ${size}x${size} is $(png_size "$icon")"
  fi
done

# Everything installed is listed for uninstalling, and nothing else went in.
manifest=$build/install_manifest.txt
installed=$(cd "$dest" && find . ! -type d | sed 's|^\.||' | sort)
listed=$(sort "$manifest")
[ "$installed" = "$listed" ] || fail "install_manifest.txt does not list exactly what was installed"

[ "$failures" -eq 0 ] || { echo "$failures problem(s) in the installed layout" >&2; exit 1; }
echo "installed layout is complete"
