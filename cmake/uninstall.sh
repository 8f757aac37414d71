#!/bin/sh
# Removes what an install put there: every file its manifest lists (cmake --install writes
# install_manifest.txt into the build tree), then those of the program's own folders (named zepgraph)
# that are left empty. Folders shared with other programs stay. The manifest names the files under the
# prefix; an install into a DESTDIR is removed with the same DESTDIR in the environment.
# Usage: [DESTDIR=/stage] uninstall.sh MANIFEST
manifest=$1
if [ ! -f "$manifest" ]; then
    echo "Nothing to uninstall: $manifest is missing (run make install first)." >&2
    exit 1
fi
status=0
root=${DESTDIR:-}
while IFS= read -r f || [ -n "$f" ]; do
    [ -n "$f" ] || continue
    f=$root$f
    if [ -e "$f" ] || [ -L "$f" ]; then
        rm -f -- "$f" || status=1
    fi
done <"$manifest"
# The folders of the files, with their parents up to the last one named zepgraph, deepest first.
while IFS= read -r f || [ -n "$f" ]; do
    [ -n "$f" ] || continue
    d=$(dirname -- "$root$f")
    while case "$d" in */zepgraph | */zepgraph/*) true ;; *) false ;; esac; do
        echo "$d"
        d=$(dirname -- "$d")
    done
done <"$manifest" | sort -u -r | while IFS= read -r d; do
    [ -d "$d" ] && rmdir -- "$d" 2>/dev/null
done
exit $status
