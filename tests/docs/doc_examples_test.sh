#!/usr/bin/env bash
# The examples of the "Figures for papers" sections of README.md and docs/zepbatch.md run as written:
# every ```sh block of those sections, from a copy of the source tree's examples/ with the built
# programs as build/bin/ and on PATH. Each must end with status 0 and leave every -o file it names,
# not empty.
#   doc_examples_test.sh SOURCE_DIR BIN_DIR
set -euo pipefail
src=$(cd "$1" && pwd)
bin=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$src/examples" "$work/examples"
mkdir -p "$work/build"
ln -s "$bin" "$work/build/bin"
export PATH="$bin:$PATH"
unset DISPLAY WAYLAND_DISPLAY

# The sh blocks of the section "## Figures for papers" of a Markdown file, one command a line (a line
# ending in a backslash goes on), each followed by a line with a single NUL-free marker.
blocks() {
  awk '
    /^## / { inside = ($0 == "## Figures for papers") }
    inside && /^```sh$/ { code = 1; next }
    inside && code && /^```$/ { code = 0; print "#--end"; next }
    inside && code { print }
  ' "$1"
}

failed=0
ran=0
for doc in README.md docs/zepbatch.md; do
  cmd=""
  while IFS= read -r line; do
    if [[ "$line" == "#--end" ]]; then
      [[ -z "$cmd" ]] && continue
      ran=$((ran + 1))
      if ! (cd "$work" && bash -c "$cmd") >"$work/out.log" 2>&1; then
        echo "FAIL ($doc): $cmd"
        cat "$work/out.log"
        failed=1
      else
        # Every output the command names.
        for out in $(grep -o -- '-o [^ ]*' <<<"$cmd" | cut -c4-); do
          if [[ ! -s "$work/$out" ]]; then
            echo "FAIL ($doc): $cmd left no $out"
            failed=1
          fi
        done
      fi
      cmd=""
      continue
    fi
    cmd+="$line"$'\n'
  done < <(blocks "$src/$doc")
done
if [[ $ran -lt 6 ]]; then
  echo "FAIL: only $ran examples found in the Figures for papers sections"
  failed=1
fi
echo "$ran examples run"
exit $failed
