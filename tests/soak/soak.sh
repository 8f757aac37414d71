#!/bin/bash
# The soak: the window (an address-sanitizer build) under Xvfb with openbox, fed random pointer and
# key events from a seeded generator for a given number of minutes. It fails on a crash, a sanitizer
# report, a main thread that does not answer for 5 seconds (the program's heartbeat file goes stale),
# or a resident set past the bound. A normal end (the random keys found ファイル → 終了) starts the
# program again. Everything runs in a temporary directory that is HOME and the state folder; no
# right button and no Delete key are sent, so that a file dialog the events open cannot delete files.
# Usage: soak.sh ZEPGRAPH MINUTES SEED RSS_MB GRAPH (run under xvfb-run)
set -u
program=$(realpath "$1")
minutes=$2
seed=$3
rssLimitMb=$4
graph=$(realpath "$5")
work=$(mktemp -d /tmp/zep_soak_XXXXXX)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
    [ -n "${KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "soak: FAIL after $events events: $*"
    # What the screen showed, and where the program's threads were.
    command -v import >/dev/null && import -window root "$work/fail.png" 2>/dev/null && echo "soak: screen in $work/fail.png"
    [ -n "${pid:-}" ] && for t in /proc/$pid/task/*; do echo "soak: thread ${t##*/} waits in $(cat $t/wchan 2>/dev/null)"; done | head -5
    for f in "$work"/sanitizer.*; do [ -e "$f" ] && head -60 "$f"; done
    [ -s "$work/program.log" ] && tail -20 "$work/program.log"
    exit 1
}
for tool in xdotool openbox; do command -v $tool >/dev/null || { echo "soak: $tool is not installed"; exit 1; }; done

export HOME=$work QT_QPA_PLATFORM=xcb XDG_STATE_HOME=$work/state ZEPGRAPH_HEARTBEAT_FILE=$work/heartbeat
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:halt_on_error=1:log_path=$work/sanitizer
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:log_path=$work/sanitizer
cp "$graph" "$work/g.zep"
cd "$work" || exit 1
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

events=0
pid=
start() {
    rm -f "$work/heartbeat"
    "$program" "$work/g.zep" >>"$work/program.log" 2>&1 &
    pid=$!
    pids+=($pid)
    for ((i = 0; i < 600; i++)); do
        [ -e "$work/heartbeat" ] && return 0
        kill -0 $pid 2>/dev/null || fail "the program ended at its start"
        sleep 0.1
    done
    fail "the program did not start"
}

# Ends unless the program is still well: alive, answering, within its memory, with no report.
check() {
    for f in "$work"/sanitizer.*; do [ -e "$f" ] && fail "sanitizer report"; done
    if ! kill -0 $pid 2>/dev/null; then
        wait $pid
        local status=$?
        [ $status = 0 ] || fail "the program ended with status $status"
        start
        return
    fi
    local age=$(($(date +%s) - $(stat -c %Y "$work/heartbeat" 2>/dev/null || echo 0)))
    [ $age -lt 5 ] || fail "the main thread has not answered for $age s"
    local rss=$(awk '/^VmRSS/ {print int($2 / 1024)}' /proc/$pid/status 2>/dev/null || echo 0)
    [ "${rss:-0}" -le "$rssLimitMb" ] || fail "resident set $rss MB, past $rssLimitMb MB"
    if [ "${rss:-0}" -gt "${peak:-0}" ]; then peak=$rss; fi
}

# The keys the generator chooses from: the menus' letters, shortcuts, editing and dialog keys.
keys=(Escape Escape Escape Return Tab shift+Tab space Up Down Left Right Home End BackSpace
    a b c d e f g h i j k l m n o p r s t u v w y z 0 1 2 3 5 9 minus period
    alt+f alt+e alt+v alt+t alt+d alt+p alt+h ctrl+z ctrl+shift+z ctrl+r ctrl+b ctrl+i ctrl+t
    ctrl+m ctrl+e ctrl+j ctrl+g ctrl+y ctrl+s F1)

RANDOM=$seed
start
peak=0
deadline=$(($(date +%s) + minutes * 60))
while [ "$(date +%s)" -lt $deadline ]; do
    geometry=$(xdotool getactivewindow getwindowgeometry --shell 2>/dev/null)
    X=0 Y=0 WIDTH=800 HEIGHT=600
    eval "$geometry"
    x=$((X + RANDOM % (WIDTH > 1 ? WIDTH : 1)))
    y=$((Y + RANDOM % (HEIGHT > 1 ? HEIGHT : 1)))
    case $((RANDOM % 10)) in
    0 | 1 | 2) xdotool mousemove $x $y click 1 ;;
    3) xdotool mousemove $x $y mousedown 1 mousemove $((x + RANDOM % 200 - 100)) $((y + RANDOM % 200 - 100)) mouseup 1 ;;
    4) xdotool mousemove $x $y click --repeat 2 1 ;;
    5) xdotool keydown ctrl mousemove $x $y click 1 keyup ctrl ;;
    *) xdotool key --clearmodifiers "${keys[RANDOM % ${#keys[@]}]}" ;;
    esac
    events=$((events + 1))
    ((events % 10 == 0)) && check
done
check
echo "soak: $events events in $minutes min (seed $seed), peak resident set $peak MB, no fault"
