#!/usr/bin/env bash
# What zepbatch forces to the disk: a graph file it writes (the user's work) is synced with its folder
# before the rename is done; the figures of the same run are renamed into place whole but left to the
# system (forcing one costs more than drawing it). Watched with strace; skipped without it.
#   durability_test.sh BIN_DIR SOURCE_DIR
set -euo pipefail
bin=$1
src=$2
command -v strace >/dev/null || { echo "strace is not installed; not checked"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$src/examples/damped.txt" data.txt
# The leak checker of a sanitizer build cannot run under ptrace; the other checks still do.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
for round in new replace; do # a new file, then one replacing what the first round wrote
    strace -f -y -qq -e trace=fsync,fdatasync,rename -o trace.log \
        "$bin/zepbatch" -q --yerr data.txt -o fig.png -o fig.svg -o fig.pdf -o fig.emf -o fig.wmf -o graph.zep
    for f in fig.png fig.svg fig.pdf fig.emf fig.wmf graph.zep; do
        [ -s "$f" ] || { echo "FAIL ($round): $f was not written"; exit 1; }
    done
    # The graph file's temporary file and its folder are synced, before and after its rename.
    synced=$(grep -c 'fsync(' trace.log || true)
    grep -q "fsync([0-9]*<$work/\.[^>/]*\.tmp>)" trace.log ||
        { echo "FAIL ($round): the graph file was not synced"; cat trace.log; exit 1; }
    grep -q "fsync([0-9]*<$work>)" trace.log || { echo "FAIL ($round): the folder was not synced"; cat trace.log; exit 1; }
    if [ "$synced" -ne 2 ]; then
        echo "FAIL ($round): $synced syncs where the graph file and its folder make 2"
        cat trace.log
        exit 1
    fi
    [ "$(grep -c 'rename(' trace.log)" -eq 6 ] || { echo "FAIL ($round): not every output was renamed into place"; cat trace.log; exit 1; }
done
echo "graph file synced, figures replaced whole"
