#!/usr/bin/env bash
# Builds the Debian package of the build with CPack and checks it as Debian
# would: its control fields, its files unpacked into a temporary root (the
# program there answers --version through its /usr/games link), and lintian,
# whose errors fail the test. Skipped on a system without dpkg-deb.
#
#   check_package.sh BUILD_DIR VERSION APP_ID
set -euo pipefail
build=$1 version=$2 app_id=$3

command -v dpkg-deb >/dev/null || { echo "SKIP: no dpkg-deb here, so no Debian package to check"; exit 77; }
for tool in cpack dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/setup-deps installs it)" >&2; exit 1; }
done

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

work=$(mktemp -d "${TMPDIR:-/tmp}/quintaro-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
if ! timeout 240 cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack could not build the package" >&2
  exit 1
fi
debs=("$work"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  ls -l "$work/out" >&2
  echo "FAIL: cpack made no single .deb" >&2
  exit 1
fi
deb=${debs[0]}
echo "package: $(basename "$deb")"

# --- control fields -----------------------------------------------------------
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = quintaro ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the build's is $version"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
case $(field Architecture) in ''|all) fail "Architecture is '$(field Architecture)' for a compiled program" ;; esac
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
echo "Depends: $depends"
# The fonts are looked up by name: no tool finds them in the binary, so they
# must be declared. The Qt and SQLite libraries come from dpkg-shlibdeps,
# which shows that it ran; their packages are asked of dpkg, since their
# names change between releases (libqt6core6 became libqt6core6t64).
owner() {
  local file
  file=$("$(command -v ldconfig || echo /sbin/ldconfig)" -p | awk -v lib="$1" '$1 == lib { print $NF; exit }')
  [ -n "$file" ] || { echo "?$1"; return; }
  dpkg-query -S "$(readlink -f "$file")" 2>/dev/null | head -n 1 | cut -d: -f1 || echo "?$1"
}
libraries=()
for library in libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6 libsqlite3.so.0; do
  package=$(owner "$library")
  case $package in '?'*|'') fail "no package owns ${package#\?} here" ;; *) libraries+=("$package") ;; esac
done
for package in fonts-liberation2 fonts-dejavu-core "${libraries[@]}"; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done
# The sound libraries are loaded with the first sound; the game is silent
# without them, so they are recommended, not required.
recommends=$(field Recommends)
echo "Recommends: $recommends"
for library in libpulse-simple.so.0 libasound.so.2; do
  package=$(owner "$library")
  case $package in '?'*|'') fail "no package owns ${package#\?} here"; continue ;; esac
  grep -Eq "(^|, )$package( |,|$)" <<<"$recommends" || fail "Recommends lacks $package"
  ! grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends names $package, which the game only loads when it plays"
done

# --- the files, unpacked ---------------------------------------------------------
root=$work/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/lib/quintaro/quintaro
link=$root/usr/games/quintaro
[ -x "$program" ] || fail "no program at /usr/lib/quintaro/quintaro"
if [ ! -L "$link" ]; then
  fail "/usr/games/quintaro is not a link"
else
  case $(readlink "$link") in /*) fail "/usr/games/quintaro points to an absolute path" ;; esac
  [ "$(readlink -f "$link")" = "$(readlink -f "$program")" ] || fail "/usr/games/quintaro does not lead to the program"
fi
# Started from the package's own files, as from a terminal without a display.
if [ -x "$link" ]; then
  printed=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 30 "$link" --version) ||
    fail "/usr/games/quintaro --version failed (status $?)"
  [ "$printed" = "quintaro $version" ] || fail "/usr/games/quintaro --version printed '$printed'"
fi
[ -x "$root/usr/games/quintaro-strategy" ] || fail "no /usr/games/quintaro-strategy"
[ ! -e "$root/usr/bin" ] || fail "the package has a /usr/bin besides /usr/games"
[ ! -e "$root/usr/local" ] || fail "the package installs under /usr/local"
for f in Images/Dice1.jpg Images/DiceRoll.jpg Sounds/Quintaro.wav translations/quintaro_de.qm; do
  [ -s "$root/usr/lib/quintaro/$f" ] || fail "missing /usr/lib/quintaro/$f"
done
for f in share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
         share/doc/quintaro/copyright share/doc/quintaro/changelog.gz share/man/man6/quintaro.6.gz \
         share/man/man6/quintaro-strategy.6.gz; do
  [ -s "$root/usr/$f" ] || fail "missing /usr/$f"
done
for size in 16 24 32 48 64 128 256; do
  [ -s "$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" ] || fail "missing the ${size}x${size} icon"
done
if [ -s "$root/usr/share/man/man6/quintaro.6.gz" ]; then
  zcat "$root/usr/share/man/man6/quintaro.6.gz" | grep -q "^\.TH QUINTARO 6 .*Quintaro $version" ||
    fail "the manual page's title line does not name section 6 and version $version"
fi

# --- lintian -------------------------------------------------------------------
# Its verdict, down to the pedantic tags, is printed in full; errors fail,
# warnings are listed in the notes that go with the package. A build with
# Debian's flags (as the package is built) must also draw no hardening tag and
# carry no section that Debian strips.
set +e
timeout 240 lintian --fail-on error --display-info --pedantic --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1
lintian_status=$?
set -e
grep -v '^running with root privileges' "$work/lintian.log" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors (status $lintian_status)"
if grep -qx 'QUINTARO_DEBIAN_FLAGS:BOOL=ON' "$build/CMakeCache.txt"; then
  ! grep -Eq ': (hardening-|binary-has-unneeded-section)' "$work/lintian.log" ||
    fail "lintian finds the program built without Debian's hardening or not stripped as Debian strips"
else
  echo "note: this build does not use Debian's build flags, so its hardening is not checked"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "package checks passed"
