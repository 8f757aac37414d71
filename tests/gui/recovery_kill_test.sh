#!/bin/bash
# The recovery copy as a user meets it: zepgraph under Xvfb with openbox on a copy of an example graph,
# a change made with the keyboard (編集 → グラフの消去 → すべて消去, OK), the wait for the copy, kill -9;
# a new start offers the copy, Enter restores it; the window then shows what it showed before the kill
# (the screenshots of the window are the same), Ctrl+S writes the graph the copy held, and a clean end
# leaves the state folder empty.
# Usage: recovery_kill_test.sh BUILD_DIR EXAMPLES_DIR (run under xvfb-run).
set -u
build=$1
examples=$2
work=$(mktemp -d /tmp/zep_recovery_XXXXXX)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
    [ -n "${KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}
for tool in xdotool openbox import compare; do
    command -v $tool >/dev/null || fail "$tool is not installed"
done
# On the X server, whatever the tests around it use; in Japanese, whose menus' keys drive it.
unset LANGUAGE LC_ALL LC_MESSAGES
export QT_QPA_PLATFORM=xcb XDG_STATE_HOME=$work/state HOME=$work LANG=ja_JP.UTF-8
state=$XDG_STATE_HOME/zepgraph
cp "$examples/sample.zep" "$work/g.zep"

openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# Waits up to $1 seconds for the command after it to succeed.
waitFor() {
    local limit=$1
    shift
    for ((i = 0; i < limit * 10; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}
copies() { ls "$state"/recovery-*.zep 2>/dev/null; }
# A screenshot of the window once two taken half a second apart agree (the drawing has settled).
stableShot() {
    import -window "$1" "$2"
    for ((i = 0; i < 20; i++)); do
        sleep 0.5
        import -window "$1" "$2.next"
        [ "$(compare -metric AE "$2" "$2.next" null: 2>&1)" = 0 ] && return 0
        mv "$2.next" "$2"
    done
}
window() {
    local w
    w=$(xdotool search --onlyvisible --name "^Zep-Graph \\[$work/g.zep\\]\$" 2>/dev/null | head -1)
    [ -n "$w" ] && echo "$w"
}
# The question box is a window of its own over the main one.
boxes() { [ "$(xdotool search --onlyvisible --name '^Zep-Graph$' 2>/dev/null | wc -l)" -ge 1 ]; }

"$build/bin/zepgraph" "$work/g.zep" >"$work/first.log" 2>&1 &
first=$!
pids+=($first)
waitFor 30 window || fail "the window did not open"
wid=$(window)
sleep 1
xdotool windowactivate --sync "$wid"
xdotool key --clearmodifiers alt+e
sleep 0.3
xdotool key g
sleep 0.3
xdotool key a
waitFor 10 boxes || fail "the question of すべて消去 did not come"
sleep 0.3
xdotool key Return
waitFor 15 copies || fail "no recovery copy after the change"
stableShot "$wid" "$work/before.png"
cp "$(copies)" "$work/copy.zep"
kill -9 $first
wait $first 2>/dev/null
[ -n "$(copies)" ] || fail "the copy went with the killed window"
cmp -s "$examples/sample.zep" "$work/g.zep" || fail "the user's file was changed"

"$build/bin/zepgraph" "$work/g.zep" >"$work/second.log" 2>&1 &
second=$!
pids+=($second)
waitFor 30 window || fail "the window of the second start did not open"
waitFor 30 boxes || fail "no restore question at the second start"
sleep 1
import -window root "$work/question.png"
xdotool key Return
waitFor 10 bash -c "! xdotool search --onlyvisible --name '^Zep-Graph\$'" || fail "the restore question stayed"
wid=$(window)
stableShot "$wid" "$work/after.png"
diff=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1)
[ "$diff" = 0 ] || fail "the restored window differs from the one before the kill in $diff pixels"

# Saved, the file holds what the copy held: its graph file behind the head.
xdotool windowactivate --sync "$wid"
xdotool key --clearmodifiers ctrl+s
waitFor 10 bash -c "! cmp -s '$examples/sample.zep' '$work/g.zep'" || fail "Ctrl+S wrote nothing"
tail -c "$(sed -n 's/^bytes //p' "$work/copy.zep")" "$work/copy.zep" >"$work/expected.zep"
cmp -s "$work/expected.zep" "$work/g.zep" || fail "the saved graph is not the one the copy held"
LC_ALL=C grep -aq '^Nseries .*=  0 ' "$work/g.zep" || fail "the saved graph is not the changed one"

# A clean end (ファイル → 終了) leaves nothing behind.
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key x
waitFor 15 bash -c "! kill -0 $second" || fail "the window did not end"
wait $second
status=$?
[ $status = 0 ] || fail "the second window ended with status $status: $(cat "$work/second.log")"
[ -z "$(ls -A "$state")" ] || fail "left in the state folder: $(ls -A "$state")"
echo "recovery after kill -9: restored, shown and saved as before the kill"
