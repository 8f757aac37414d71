#!/usr/bin/env bash
# The programs and libraries of the build tree search only folders they name for their libraries: an
# empty entry in a library search path is the current directory to the loader, so a program started in
# a folder of someone else's files would load a library planted there.
#   runpath_test.sh BIN_DIR
set -euo pipefail
bin=$1
failed=0
checked=0
for f in "$bin"/zepgraph "$bin"/zepbatch "$bin"/*.so; do
    [ -f "$f" ] || continue
    path=$(readelf -d "$f" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\2/p')
    checked=$((checked + 1))
    if [ -z "$path" ] || [[ "$path" == :* || "$path" == *: || "$path" == *::* ]]; then
        echo "FAIL: $(basename "$f") searches '$path'"
        failed=1
    fi
done
[ "$checked" -ge 4 ] || { echo "FAIL: only $checked programs and libraries found in $bin"; exit 1; }
exit $failed
