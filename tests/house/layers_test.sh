#!/usr/bin/env bash
# The layers of the house: every quoted include of the product's sources resolves to a file of a layer
# at or below the includer's. Fails with the offending lines.
#   platform < dll < bindings < logic/model < logic/fit < logic/draw < logic/edit, logic/io
#   < logic/settings < zepbatch, widgets < canvas < window < forms < app
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"

# Which layers each may include (besides itself).
declare -A allowed=(
  [platform]=""
  [dll]="platform"
  [bindings]="dll platform"
  [logic/model]="bindings dll platform"
  [logic/fit]="logic/model bindings dll platform"
  [logic/draw]="logic/fit logic/model bindings dll platform"
  [logic/edit]="logic/draw logic/fit logic/model bindings dll platform"
  [logic/io]="logic/draw logic/fit logic/model bindings dll platform"
  [logic/settings]="logic/io logic/edit logic/draw logic/fit logic/model bindings dll platform"
  [zepbatch]="logic/settings logic/io logic/edit logic/draw logic/fit logic/model bindings dll platform"
  [widgets]="logic/settings logic/io logic/edit logic/draw logic/fit logic/model bindings dll platform"
  [canvas]="widgets logic/settings logic/io logic/edit logic/draw logic/fit logic/model bindings dll platform"
  [window]="canvas widgets logic/settings logic/io logic/edit logic/draw logic/fit logic/model bindings dll platform"
  [forms]="window canvas widgets logic/settings logic/io logic/edit logic/draw logic/fit logic/model bindings dll platform"
  [app]="forms window canvas widgets logic/settings logic/io logic/edit logic/draw logic/fit logic/model bindings dll platform"
)
roots=(graph/logic platform graph/bindings graph/dll graph/app graph/window graph/forms graph/widgets graph/canvas tools/zepbatch)

layer() {
  case $1 in
    graph/logic/*) local r=${1#graph/}; echo "${r%%/*}/$(echo "$r" | cut -d/ -f2)" ;;
    graph/*) echo "$1" | cut -d/ -f2 ;;
    platform/*) echo platform ;;
    tools/zepbatch/*) echo zepbatch ;;
  esac
}

faults=0 files=0
while IFS= read -r f; do
  files=$((files + 1))
  from=$(layer "$f")
  if [ -z "${allowed[$from]+x}" ]; then echo "$f: no layer for its folder"; faults=$((faults + 1)); continue; fi
  while IFS= read -r inc; do
    target=""
    if [ -f "$(dirname "$f")/$inc" ]; then target=$(dirname "$f")/$inc
    else for d in "${roots[@]}"; do [ -f "$d/$inc" ] && { target=$d/$inc; break; }; done; fi
    if [ -z "$target" ]; then echo "$f: \"$inc\" is no file of the product"; faults=$((faults + 1)); continue; fi
    to=$(layer "$target")
    [ "$to" = "$from" ] && continue
    case " ${allowed[$from]} " in *" $to "*) ;; *) echo "$f ($from) includes $target ($to)"; faults=$((faults + 1)) ;; esac
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$f")
done < <(git ls-files 'platform/*.cpp' 'platform/*.h' 'graph/*.cpp' 'graph/*.h' 'tools/zepbatch/*.cpp' 'tools/zepbatch/*.h')

[ "$files" -gt 250 ] || { echo "only $files sources found"; exit 1; }
[ "$faults" -eq 0 ] || { echo "$faults include(s) run back up a layer"; exit 1; }
echo "$files sources, every include at or below its layer"
