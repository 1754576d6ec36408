#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line, run as a user would. Without any display: --help and --version
# print and exit, any other argument is refused with status 2, and Qt's own options are let
# through. Then on a virtual X display: Qt's options reach Qt, and the window's class is the one
# that the desktop entry names in StartupWMClass, so the desktop matches the window to its entry.
set -euo pipefail

program=${1:?usage: command_line.sh PROGRAM VERSION DESKTOP_ENTRY}
version=${2:?usage: command_line.sh PROGRAM VERSION DESKTOP_ENTRY}
entry=${3:?usage: command_line.sh PROGRAM VERSION DESKTOP_ENTRY}
export LC_ALL=C.UTF-8

failures=0
failed() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if [ -z "${COMMAND_LINE_ON_DISPLAY:-}" ]; then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    # Runs the program with no display at all, its standard output and error kept in $out and $err.
    # A window it opened by mistake (on the offscreen platform) is ended after a minute.
    run() {
        status=0
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$program" "$@" \
            >"$scratch/out" 2>"$scratch/err" || status=$?
        out=$(cat "$scratch/out")
        err=$(cat "$scratch/err")
    }

    help_text=""
    for arguments in "--help" "-h" "-help" "-style Fusion -platform offscreen --help" "-style=Fusion --reverse --help"; do
        # shellcheck disable=SC2086 # the words are the arguments
        run $arguments
        [ "$status" -eq 0 ] || failed "'$arguments' ended with status $status: $err"
        [[ $out == "Usage: loan-tarnwick [options]"* && $out == *"--version"* ]] ||
            failed "'$arguments' printed no usage: '$out'"
        [ -z "$err" ] || failed "'$arguments' wrote to standard error: $err"
        [ -z "$help_text" ] || [ "$out" = "$help_text" ] || failed "'$arguments' printed another help: '$out'"
        help_text=$out
    done

    for arguments in "--version" "-v" "-platform offscreen -session 1_2 --version"; do
        # shellcheck disable=SC2086
        run $arguments
        [ "$status" -eq 0 ] && [ "$out" = "Loan Tarnwick $version" ] && [ -z "$err" ] ||
            failed "'$arguments' gave status $status, '$out' and '$err' instead of the version $version"
    done

    # Refused arguments: each with the words that its message must hold.
    refuse() {
        local expected=$1
        shift
        run "$@"
        [ "$status" -eq 2 ] || failed "'$*' ended with status $status instead of 2"
        [ -z "$out" ] || failed "'$*' wrote to standard output: $out"
        [[ $err == *"$expected"* && $err == *"loan-tarnwick --help"* ]] ||
            failed "'$*' was refused without saying '$expected' and pointing to --help: '$err'"
    }
    refuse "Unknown option 'bogus'" --bogus
    refuse "Unknown option 'x'" -x --help
    refuse "'payments.csv'" payments.csv
    refuse "'--help'" -- --help
    refuse "Qt's option '-style' needs a value" -style
    refuse "Unexpected value after '--version'" --version=2
    # Qt's X11-only option, left by QApplication on the offscreen platform, is refused after it.
    refuse "Qt's option '-geometry' does not apply on this platform" -platform offscreen -geometry 100x100

    # A help that cannot be written is a failure, with the system's reason.
    status=0
    env -u DISPLAY "$program" --help >/dev/full 2>"$scratch/err" || status=$?
    err=$(cat "$scratch/err")
    [ "$status" -eq 1 ] && [[ $err == *"No space left on device"* ]] ||
        failed "--help to a full device ended with status $status and '$err'"

    if [ "$failures" -gt 0 ]; then
        echo "$failures failure(s) without a display"
        exit 1
    fi
    echo "without a display: help, version and refusals as expected"
    rm -rf "$scratch"
    trap - EXIT
    exec env COMMAND_LINE_ON_DISPLAY=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

# On the virtual display: Qt takes its own options (here the first window's title, which proves it
# read them) and the program opens its window.
QT_QPA_PLATFORM=xcb "$program" -style Fusion -qwindowtitle "Command line probe" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Command line probe$' | head -n 1) || {
    echo "FAIL: no window titled by -qwindowtitle was mapped within 30 seconds"
    exit 1
}

# WM_CLASS(STRING) = "loan-tarnwick", "Loan Tarnwick": the instance, then the class.
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
echo "window class '$class', desktop entry's StartupWMClass '$startup_class'"
[ -n "$class" ] && [ "$class" = "$startup_class" ] ||
    failed "the window's class '$class' is not the desktop entry's StartupWMClass '$startup_class'"

# Where the program is installed, its window has the icon that the entry names (EXPECT_WINDOW_ICON
# set); in the build tree there is none to find.
if [ -n "${EXPECT_WINDOW_ICON:-}" ]; then
    icons=$(xprop -id "$window" _NET_WM_ICON)
    [[ $icons == *"Icon ("* ]] || failed "the window has no icon: $icons"
fi

kill "$pid"
wait "$pid" 2>/dev/null || true
trap - EXIT
[ "$failures" -eq 0 ] || exit 1
echo "on a display: Qt's options taken, window class as the desktop entry names it"
