#!/bin/bash
# The window natively on a Wayland compositor: weston's headless backend in a runtime folder of its
# own, and the GUI tests' Wayland class on Qt's wayland platform there. Skipped (exit 77) with a
# message where weston or Qt's Wayland platform is missing.
# Usage: wayland_test.sh TEST_GUI_PROGRAM
set -u
program=$1
if ! command -v weston >/dev/null; then
    echo "skip: weston is not installed (make setup-test installs it)"
    exit 77
fi
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
if ! ls "$plugins"/platforms/libqwayland-*.so >/dev/null 2>&1; then
    echo "skip: Qt's Wayland platform is not installed (qt6-wayland)"
    exit 77
fi
runtime=$(mktemp -d "${TMPDIR:-/tmp}/zep_wayland_XXXXXX")
chmod 700 "$runtime"
socket=zep-wayland-$$
weston_pid=
cleanup() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
    --width=1280 --height=1024 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "FAIL: weston did not start"
    cat "$runtime/weston.log"
    exit 1
fi
# In a sanitizer build the leak check stays off for this run: the system's Wayland client and EGL
# libraries keep memory to the end (one of them is unloaded before the check can name it); the program's
# own leaks are checked by the offscreen runs of the same tests.
asan=${ASAN_OPTIONS:-}
[ -n "$asan" ] && asan=$asan:detect_leaks=0
out=$(XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland ASAN_OPTIONS=$asan \
    "$program" WaylandTest 2>&1)
status=$?
echo "$out"
# The class must have run on Wayland, not skipped itself.
if ! grep -q 'PASS   : WaylandTest::windowAndDialogOnWayland()' <<<"$out"; then
    echo "FAIL: the window did not run on the compositor"
    exit 1
fi
exit $status
