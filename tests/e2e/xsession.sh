#!/usr/bin/env bash
# Shared by the end-to-end tests: a private X display with the program started
# from a scratch program folder, and small xdotool helpers.
set -euo pipefail

: "${PANELCREW:?path of the panelcrew executable}"

workdir=$(mktemp -d)
xvfb_pid=""
app_pid=""

cleanup() {
    local status=$?
    # A failed run says what the program itself reported.
    if [ "$status" -ne 0 ] && [ -s "$workdir/stderr.txt" ]; then
        echo "--- the program's standard error:" >&2
        tail -n 20 "$workdir/stderr.txt" >&2
    fi
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

# Starts the display, 1024x768 unless a size is given (WIDTHxHEIGHT).
start_display() {
    local size=${1:-1024x768}
    # Xvfb picks a free display itself and writes its number to the pipe.
    # It never resets: by default an X server resets when its last client
    # leaves and drops a client that connects meanwhile. On a busy machine
    # the program could start just as the check below leaves, and end with
    # "could not connect to display" before its first window.
    exec 3>"$workdir/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 1 100); do
        if [ -s "$workdir/display" ]; then
            export DISPLAY=":$(head -n 1 "$workdir/display")"
            xdpyinfo >/dev/null 2>&1 && return 0
        fi
        sleep 0.1
    done
    echo "Xvfb did not start" >&2
    return 1
}

# Copies the program into a scratch folder, with a settings file of the given
# content (printf format; none at all without an argument: a first run), and
# starts it.
start_program() {
    cp "$PANELCREW" "$workdir/panelcrew"
    cp "$(dirname "$PANELCREW")/Pchelp.hlp" "$workdir/" 2>/dev/null || true
    rm -f "$workdir/PnlCrew.ini"
    if [ $# -gt 0 ]; then
        printf "$1" > "$workdir/PnlCrew.ini"
    fi
    QT_QPA_PLATFORM=xcb "$workdir/panelcrew" >"$workdir/stdout.txt" 2>"$workdir/stderr.txt" &
    app_pid=$!
}

# Waits until a window with exactly this title is mapped; prints its id. The
# patience is for the sanitizer build, which starts several times slower.
wait_window() {
    local title=$1 tries=${2:-400} id
    for _ in $(seq 1 "$tries"); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | tail -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        if [ -n "$app_pid" ] && ! kill -0 "$app_pid" 2>/dev/null; then
            echo "window '$title' did not appear: the program has ended" >&2
            return 1
        fi
        sleep 0.1
    done
    echo "window '$title' did not appear" >&2
    return 1
}

# New through the new-layout dialog: Columns, COUNT of them, then OK. Needs
# $main, the main window.
new_columns() {
    local count=$1 dialog
    dialog=$(click_until_window "$main" 1080 400 "New Panelcrew") # butNew
    for _ in $(seq 2 "$count"); do
        click_twips "$dialog" 2760 5100 # SpinButton1: up
    done
    click_twips "$dialog" 1380 5700 # Command1 (OK)
}

# Clicks until a window with the title appears (the first click may come
# before the program takes input); prints its id.
click_until_window() {
    local window=$1 x=$2 y=$3 title=$4 id
    for _ in 1 2 3; do
        click_twips "$window" "$x" "$y"
        if id=$(wait_window "$title" 100 2>/dev/null); then
            echo "$id"
            return 0
        fi
    done
    echo "window '$title' did not appear" >&2
    return 1
}

# Waits until a file with some content is there.
wait_file() {
    for _ in $(seq 1 200); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# Clicks at a point given in twips relative to the window's client area.
click_twips() {
    local window=$1 x=$(( $2 / 15 )) y=$(( $3 / 15 ))
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 0.3
}

# Clicks Compile until the clipboard holds exactly the bytes of the file (the
# first click may come before the program takes input), then closes Compile's
# message. Fails when it never does.
compile_to_clipboard_equals() {
    local window=$1 expected actual=""
    expected=$(od -c < "$2")
    for _ in $(seq 1 50); do
        click_twips "$window" 4740 400 # ButCompile
        actual=$(xclip -o -selection clipboard 2>/dev/null | od -c || true)
        [ "$expected" = "$actual" ] && break
        sleep 0.2
    done
    [ "$expected" = "$actual" ] || return 1
    xdotool key Return # close Compile's message
    sleep 0.3
}

# Clicks Quit and waits until the program has ended without an error.
quit_program() {
    click_twips "$1" 6180 400         # ButQuit
    for _ in $(seq 1 50); do
        if ! kill -0 "$app_pid" 2>/dev/null; then
            wait "$app_pid" || { echo "the program ended with an error" >&2; return 1; }
            app_pid=""
            return 0
        fi
        sleep 0.1
    done
    echo "the program did not end on Quit" >&2
    return 1
}
