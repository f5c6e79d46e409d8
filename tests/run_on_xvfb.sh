#!/bin/sh
# Runs a window test on Qt's X11 platform: a fresh Xvfb display (the first
# free one, which xvfb-run finds), with the window manager twm on it or none,
# then the test; the manager and the display are stopped afterwards, whatever
# the test did. The test sees ZEBRIX_WINDOW_MANAGER set to twm or none.
#   run_on_xvfb.sh twm|none WIDTHxHEIGHT PROGRAM [ARGUMENTS...]
set -eu
# The display does not reset when its last client leaves (with no window
# manager, a program that connects just then would be refused).
if [ "${1:-}" != --on-display ]; then
    exec xvfb-run -a -s "-screen 0 ${2}x24 -noreset" sh "$0" --on-display "$@"
fi
manager=$2
shift 3

work=$(mktemp -d "${TMPDIR:-/tmp}/zebrix-twm.XXXXXX")
twm_pid=""
cleanup() {
    [ -z "$twm_pid" ] || kill "$twm_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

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
