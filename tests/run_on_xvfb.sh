#!/bin/sh
# Runs a window test on Qt's X11 platform: a fresh Xvfb display (the first
# free one), with the window manager twm on it or none, then the test; the
# display and the manager are stopped afterwards, whatever the test did.
# The test sees ZEBRIX_WINDOW_MANAGER set to twm or none.
#   run_on_xvfb.sh twm|none WIDTHxHEIGHT PROGRAM [ARGUMENTS...]
set -eu
manager=$1
screen=$2
shift 2

work=$(mktemp -d "${TMPDIR:-/tmp}/zebrix-twm.XXXXXX")
xvfb_pid=""
twm_pid=""
cleanup() {
    [ -z "$twm_pid" ] || kill "$twm_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Xvfb writes the number of the display it took once it is ready for clients.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
tries=0
until [ -s "$work/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "run_on_xvfb: Xvfb did not start" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    sleep 0.05
done
DISPLAY=:$(cat "$work/display")
export DISPLAY

# twm without the user's own settings. It places every window itself, where
# the program asks or else at random: by default it would wait for a mouse
# click, holding the whole display meanwhile. The test waits until a frame
# appears; a test that hangs all the same is stopped.
if [ "$manager" = twm ]; then
    printf 'RandomPlacement\nUsePPosition "on"\nNoGrabServer\n' >"$work/twmrc"
    twm -f "$work/twmrc" >"$work/twm.log" 2>&1 &
    twm_pid=$!
fi

status=0
QT_QPA_PLATFORM=xcb ZEBRIX_WINDOW_MANAGER=$manager timeout 90 "$@" || status=$?
[ "$status" -eq 0 ] || [ ! -f "$work/twm.log" ] || cat "$work/twm.log" >&2
exit "$status"
