#!/usr/bin/env bash
# A translation lacks no text: lupdate run over the sources into a copy of the .ts file finds no text
# that the file leaves untranslated (new texts come in as unfinished), and no entry is translated
# by an empty text. Fails with the source texts that lack their translation, where they stand.
# Usage: translations_test.sh LUPDATE FILE.ts ROOT FOLDER...
set -euo pipefail
lupdate=$1 ts=$2 root=$3
shift 3
tmp=$(mktemp -d "${TMPDIR:-/tmp}/zep_ts_XXXXXX")
trap 'rm -rf "$tmp"' EXIT
copy=$tmp/$(basename "$ts")
cp "$ts" "$copy"
dirs=()
for d in "$@"; do dirs+=("$root/$d"); done
# The alias as the README gives it: the logic passes its texts through zl::uiText(context, text).
if ! "$lupdate" -silent -locations absolute -tr-function-alias translate+=uiText "${dirs[@]}" -ts "$copy" \
    >"$tmp/lupdate.log" 2>&1; then
    cat "$tmp/lupdate.log"
    exit 1
fi
# Each message's context, location and source, printed when its translation is unfinished or empty
# (obsolete and vanished texts are no longer in the sources and do not count).
missing=$(awk '
    /<name>/ { sub(/.*<name>/, ""); sub(/<\/name>.*/, ""); context = $0 }
    /<message/ { where = ""; source = ""; insource = 0 }
    /<location / { match($0, /filename="[^"]*"/); f = substr($0, RSTART + 10, RLENGTH - 11);
                   match($0, /line="[0-9]*"/); where = f ":" substr($0, RSTART + 6, RLENGTH - 7)
                   # lupdate writes the path relative to the copy, which lies a few folders below /.
                   sub(/^(\.\.\/)+/, "/", where) }
    /<source>/ { insource = 1; source = "" }
    insource { source = source $0 }
    /<\/source>/ { insource = 0; sub(/.*<source>/, "", source); sub(/<\/source>.*/, "", source) }
    /<translation/ && !/type="(obsolete|vanished)"/ &&
        (/type="unfinished"/ || /<translation><\/translation>/ || /<translation\/>/) {
        gsub(/&lt;/, "<", source); gsub(/&gt;/, ">", source); gsub(/&amp;/, "\\&", source)
        printf "%s: %s \"%s\"\n", where, context, source }
' "$copy")
if [ -n "$missing" ]; then
    echo "$(basename "$ts") lacks the translation of these texts:"
    echo "$missing"
    exit 1
fi
count=$(grep -c '<message' "$copy" || true)
echo "$(basename "$ts"): every text translated ($count messages)"
