#!/usr/bin/env bash
# The thumbnailer as a file manager runs it, once per graph file of a folder: `zepgraph --thumbnail`
# at the two sizes file managers ask for most (256 and 512 pixels) on each example graph, timed as a
# whole process by hyperfine; prints the medians against the target of 200 ms a thumbnail.
#
#   bench/thumbnail.sh [ZEPGRAPH]   (default build/bin/zepgraph; `make bench-thumbnail`)
#
# Environment: RUNS (hyperfine runs per command, default 20), WARMUP (default 3).
set -euo pipefail

target_ms=200
runs=${RUNS:-20}
warmup=${WARMUP:-3}
here=$(cd "$(dirname "$0")/.." && pwd)
zepgraph=${1:-build/bin/zepgraph}
for tool in hyperfine jq; do
    if ! command -v "$tool" >/dev/null; then
        echo "thumbnail.sh: $tool is missing; install it with: make bench-setup" >&2
        exit 2
    fi
done
out=$(mktemp -d "${TMPDIR:-/tmp}/zep_thumb_bench_XXXXXX")
trap 'rm -rf "$out"' EXIT
commands=()
for graph in "$here"/examples/*.zep; do
    for size in 256 512; do
        commands+=("$zepgraph --thumbnail $size $graph $out/t.png")
    done
done
hyperfine -N --warmup "$warmup" --runs "$runs" --export-json "$out/times.json" "${commands[@]}" >/dev/null
jq -r --argjson target "$target_ms" '.results[] | (.command | split(" ")) as $w |
    "\(.median * 1000 | floor) ms  \(if .median * 1000 <= $target then "ok  " else "SLOW" end)  \($w[2]) px  \($w[3] | sub(".*/"; ""))"' \
    "$out/times.json"
