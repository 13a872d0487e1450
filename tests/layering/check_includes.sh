#!/usr/bin/env bash
# The build's layering sees an include only through the folder it names, so
# every quoted include in src/ must name its folder first and nothing may
# step around that: no "..", no absolute path, no folder that does not exist.
# (The compiler would find "../store/Layout.h" next to the including file,
# and "media/../store/Layout.h" through media's own view, whatever media's
# library links.)
#
# Qt's headers share one root, so <QtWidgets/QWidget> is found from any
# folder that links Qt Core; the folders that must not draw are named, and a
# Gui or Widgets header spelt with its module is refused there.
#
#   check_includes.sh SRC_DIR [--generated HEADER...] [--no-gui FOLDER...]
set -uo pipefail
src=$1
shift
generated=" " nogui=" " list=
for arg in "$@"; do
  case $arg in
    --generated|--no-gui) list=$arg ;;
    *) if [ "$list" = --generated ]; then generated+="$arg "; else nogui+="$arg "; fi ;;
  esac
done

folders=" "
for d in "$src"/*/; do folders+="$(basename "$d") "; done

failures=0
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  path=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"${rest#*:}")
  first=${path%%/*}
  why=
  case /$path/ in
    *'/../'* | *'/./'*) why="steps through '.' or '..'" ;;
  esac
  if [ -z "$why" ]; then
    if [[ $path == /* ]]; then
      why="is an absolute path"
    elif [[ $path != */* ]]; then
      [[ $generated == *" $path "* ]] || why="names no folder"
    elif [[ $folders != *" $first "* ]]; then
      why="names '$first', which is no folder of src/"
    fi
  fi
  if [ -n "$why" ]; then
    echo "FAIL: ${file#"$src"/}:$line: #include \"$path\" $why" >&2
    failures=$((failures + 1))
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$src" --include='*.h' --include='*.cpp')

for folder in $nogui; do
  while IFS= read -r hit; do
    echo "FAIL: ${hit#"$src"/}: $folder/ may use no Qt Gui or Widgets header" >&2
    failures=$((failures + 1))
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Qt(Gui|Widgets|OpenGL|OpenGLWidgets|PrintSupport)/' \
             "$src/$folder" --include='*.h' --include='*.cpp')
done

if [ "$failures" -eq 0 ]; then
  echo "ok: every include in src/ names its folder and stays inside it"
fi
exit $((failures > 0))
