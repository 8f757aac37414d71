#!/usr/bin/env bash
# The start of zepgraph as a whole process: from the command to the first drawn graph. The program runs
# with ZEPGRAPH_CLOSE_AFTER_FIRST_PAINT set, which closes its main window as a user would once the
# canvas has painted the graph for the first time; hyperfine times the whole run, exit included.
# Timed on an X server (Xvfb with the openbox window manager) when both are installed, and on Qt's
# offscreen platform; prints the medians against the target of 150 ms.
#
#   bench/startup.sh [ZEPGRAPH [ZEPGRAPH2 ...]]   (default build/bin/zepgraph; `make bench-startup`)
#
# Further programs (an older build, say) are timed in the same hyperfine run, one after the other, so
# that a drift of the machine's speed hits them alike.
#
# Environment: RUNS (hyperfine runs per command, default 40), WARMUP (default 5), GRAPH (the graph
# file, default examples/sample.zep), OUT (a directory for hyperfine's JSON and the servers' logs;
# default a temporary one, removed at the end).
set -euo pipefail

target_ms=150
runs=${RUNS:-40}
warmup=${WARMUP:-5}
here=$(cd "$(dirname "$0")/.." && pwd)
graph=${GRAPH:-$here/examples/sample.zep}
[ $# -gt 0 ] || set -- build/bin/zepgraph

for tool in hyperfine jq bc; do
    if ! command -v "$tool" >/dev/null; then
        echo "startup.sh: $tool is missing; install it with: make bench-setup" >&2
        exit 2
    fi
done
programs=()
for p in "$@"; do
    if [ ! -x "$p" ]; then
        echo "startup.sh: no zepgraph at $p (build it first: cmake --build build --target zepgraph)" >&2
        exit 2
    fi
    programs+=("$(cd "$(dirname "$p")" && pwd)/$(basename "$p")")
done
if [ ! -r "$graph" ]; then
    echo "startup.sh: cannot read the graph file $graph" >&2
    exit 2
fi

if [ -n "${OUT:-}" ]; then
    work=$OUT
    mkdir -p "$work"
else
    work=$(mktemp -d)
fi
xvfb_pid=
wm_pid=
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    [ -z "${OUT:-}" ] && rm -rf "$work"
    return 0
}
trap cleanup EXIT

# A private X server with a window manager, as on a desktop, when both are there.
display=
if command -v Xvfb >/dev/null && command -v openbox >/dev/null; then
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    if [ -s "$work/display" ]; then
        display=:$(head -1 "$work/display")
        DISPLAY=$display openbox >"$work/openbox.log" 2>&1 &
        wm_pid=$!
        # The window manager has taken the screen once it names itself on the root window; without
        # xprop it is given a second.
        if command -v xprop >/dev/null; then
            for _ in $(seq 100); do
                DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
                sleep 0.05
            done
        else
            sleep 1
        fi
    else
        echo "startup.sh: Xvfb did not start (see $work/xvfb.log); timing the offscreen platform only" >&2
    fi
else
    echo "startup.sh: Xvfb or openbox is missing (make bench-setup installs them); timing the offscreen platform only" >&2
fi

export ZEPGRAPH_CLOSE_AFTER_FIRST_PAINT=1
# Qt's note about a missing runtime directory is not part of what is timed.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work/runtime}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

names=()
cmds=()
for i in "${!programs[@]}"; do
    suffix=
    [ "${#programs[@]}" -gt 1 ] && suffix="-$((i + 1))"
    if [ -n "$display" ]; then
        names+=("xvfb$suffix")
        cmds+=("${programs[$i]} -platform xcb -display $display $graph")
    fi
    names+=("offscreen$suffix")
    cmds+=("${programs[$i]} -platform offscreen $graph")
done

# Every command once first, under a time limit: one that fails, or never closes, would make the timing
# meaningless.
for i in "${!cmds[@]}"; do
    # shellcheck disable=SC2086
    if ! timeout 30 ${cmds[$i]} >"$work/${names[$i]}.out" 2>&1; then
        echo "startup.sh: ${names[$i]} did not end by itself: ${cmds[$i]}" >&2
        cat "$work/${names[$i]}.out" >&2
        exit 1
    fi
done

args=()
for i in "${!cmds[@]}"; do args+=(-n "${names[$i]}" "${cmds[$i]}"); done
hyperfine -N --runs "$runs" --warmup "$warmup" --export-json "$work/times.json" --style basic "${args[@]}" \
    >"$work/hyperfine.txt"

echo "Start of zepgraph to the first drawn graph ($(basename "$graph")), medians of $runs runs:"
for n in "${names[@]}"; do
    read -r median low high < <(jq -r --arg n "$n" \
        '.results[] | select(.command == $n) | "\(.median * 1000) \(.min * 1000) \(.max * 1000)"' \
        "$work/times.json")
    verdict=met
    [ "$(echo "$median > $target_ms" | bc -l)" = 1 ] && verdict="NOT MET"
    printf '  %-14s %7.1f ms  (min %.1f, max %.1f)   target under %d ms: %s\n' "$n" "$median" "$low" "$high" \
        "$target_ms" "$verdict"
done
