#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a virtual X display, waits until its window is mapped with its
# caption, clicks Quit, and checks that the program ends at once with exit status 0.
set -euo pipefail

program=${1:?usage: smoke_real_window.sh PROGRAM}

if [ -z "${SMOKE_ON_DISPLAY:-}" ]; then
    exec env SMOKE_ON_DISPLAY=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

QT_QPA_PLATFORM=xcb "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Loan Tarnwick$' | head -n 1) || {
    echo "no window captioned 'Loan Tarnwick' was mapped within 30 seconds"
    exit 1
}
echo "window $window mapped:"
xwininfo -id "$window" | grep -E 'Width|Height|Map State'

# Quit sits at 2640, 4560 twips, 1215 x 495 twips; its middle is at pixel 216, 320.
xdotool mousemove --window "$window" 216 320 click 1

status=0
if ! timeout 10 tail --pid="$pid" -f /dev/null; then
    echo "the program did not end within 10 seconds of the click on Quit"
    exit 1
fi
wait "$pid" || status=$?
trap - EXIT
echo "exit status $status"
[ "$status" -eq 0 ]
