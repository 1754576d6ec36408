#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a virtual X display, waits until its window is mapped with its
# caption, lists a loan's payments and opens the first line's schedule, whose window comes from the
# module the program loads then (found beside the program in the build tree, in its own folder
# once installed), clicks Quit, and checks that the program ends at once with exit status 0.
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

# 10000 over 5 years, 5% to 6% by 0.5, typed into the fields in their tab order from the first,
# which has the focus; Compute Payments (600, 4560 twips; its middle at pixel 80, 320) puts the
# focus on the first line, and Enter opens its schedule.
xdotool windowfocus --sync "$window"
for field in 5 10000 5 6 0.5; do
    xdotool type --delay 20 "$field"
    xdotool key Tab
done
xdotool mousemove --window "$window" 80 320 click 1
sleep 1
xdotool key Return
schedule=$(timeout 30 xdotool search --sync --onlyvisible --name '^Schedule of ' | head -n 1) || {
    echo "no schedule window was mapped within 30 seconds of Enter on the first line"
    exit 1
}
echo "schedule window $schedule mapped: $(xdotool getwindowname "$schedule")"
# Back over the schedule window, which opened on top of it.
xdotool windowraise "$window"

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
