#!/usr/bin/env bash
# Under a real window manager (openbox): what each window asks the window
# manager to draw and allow, modal dialogs that cannot be minimised away from
# their owner, windows centred by their outer frame, close requests (openbox
# offers them whatever the hints say), and the help window beside the main
# window.
set -euo pipefail
source "$(dirname "$0")/xsession.sh"

wm_pid=""
trap '[ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null; cleanup' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Retries a check (a command) for up to about five seconds.
eventually() {
    for _ in $(seq 1 50); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"
}
# Started again if it gives up early (it can fail to connect to a display
# that has only just come up on a busy machine).
start_openbox() {
    for _ in 1 2 3; do
        HOME="$workdir" openbox --sm-disable >"$workdir/openbox.txt" 2>&1 &
        wm_pid=$!
        for _ in $(seq 1 200); do
            wm_running && return 0
            kill -0 "$wm_pid" 2>/dev/null || break
            sleep 0.05
        done
    done
    cat "$workdir/openbox.txt" >&2
    fail "openbox did not start"
}

# The managed windows, one id a line.
clients() {
    xprop -root _NET_CLIENT_LIST | sed -n 's/.*# //p' | tr -d ',' | tr ' ' '\n' | grep . || true
}

# Prints the first managed window whose property matches a pattern (grep).
client_where() {
    local id
    for id in $(clients); do
        if xprop -id "$id" "$1" 2>/dev/null | grep -q "$2"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
client_titled() {
    client_where WM_NAME "= \"$1\"\$"
}
client_of_type() {
    client_where _NET_WM_WINDOW_TYPE "= $1"
}

# The value of one property, as xprop prints it after "= ".
prop() {
    xprop -id "$1" "$2" | sed -n 's/^[^=]*= //p'
}

owner_of() {
    xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p'
}

# Outer frame of a window: left top width height, from its client area and
# the frame extents the window manager reports.
outer_frame() {
    local info x y w h l r t b
    info=$(xwininfo -id "$1")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/^ *Width: *//p' <<<"$info")
    h=$(sed -n 's/^ *Height: *//p' <<<"$info")
    IFS=', ' read -r l r t b <<<"$(prop "$1" _NET_FRAME_EXTENTS)"
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# True when the centres of two rectangles (left top width height) lie within
# a pixel of each other.
same_centre() {
    local a=($1) b=($2)
    local dx=$(((2 * a[0] + a[2]) - (2 * b[0] + b[2])))
    local dy=$(((2 * a[1] + a[3]) - (2 * b[1] + b[3])))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}
centred_on_screen() {
    same_centre "$(outer_frame "$1")" "0 0 1024 768"
}
centred_over() {
    same_centre "$(outer_frame "$1")" "$(outer_frame "$2")"
}

# True when the first window is stacked above the second.
stacked_above() {
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ',' | tr ' ' '\n')
    [ "$(grep -nx "$1" <<<"$order" | cut -d: -f1)" -gt "$(grep -nx "$2" <<<"$order" | cut -d: -f1)" ]
}

# Mapped, and not minimised by the window manager (a closed window may be
# gone altogether).
shown() {
    xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable" \
        && ! prop "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN
}

not_shown() {
    ! shown "$1"
}

expect_equal() {
    [ "$2" = "$3" ] || fail "$1: expected '$3', got '$2'"
}
expect_actions() {
    local window=$1 name=$2 actions
    shift 2
    actions=$(prop "$window" _NET_WM_ALLOWED_ACTIONS)
    for a in "$@"; do
        case $a in
        !*) ! grep -qw "_NET_WM_ACTION_${a#!}" <<<"$actions" \
                || fail "$name: allows ${a#!} ($actions)" ;;
        *) grep -qw "_NET_WM_ACTION_$a" <<<"$actions" || fail "$name: does not allow $a ($actions)" ;;
        esac
    done
}
# A title bar: the frame is taller at the top than at the sides.
expect_title_bar() {
    local l r t b
    IFS=', ' read -r l r t b <<<"$(prop "$1" _NET_FRAME_EXTENTS)"
    [ "$t" -gt "$l" ] || fail "$2: no title bar ($l, $r, $t, $b)"
}
# The window manager minimises a modal dialog: it comes back, with its owner.
expect_minimise_refused() {
    local dialog=$1 owner=$2
    xdotool windowminimize "$dialog"
    sleep 0.2
    eventually shown "$dialog" || fail "the minimised dialog stays hidden"
    eventually shown "$owner" || fail "the dialog's owner stays hidden"
}

# A close request on the main window (the window manager's close button,
# Alt+F4, a session that ends) does what Quit does. The request is a command
# that takes the window.
close_quits() {
    local main=$1
    shift
    for _ in 1 2 3; do
        "$@" "$main" || true
        # Generous: the sanitizer build's leak check slows the exit.
        for _ in $(seq 1 50); do
            if ! kill -0 "$app_pid" 2>/dev/null; then
                wait "$app_pid" || fail "the program ended with an error"
                app_pid=""
                return 0
            fi
            sleep 0.1
        done
    done
    fail "the program did not end on a close request ($*)"
}

# Quit is waited for like any other request to end.
click_quit() {
    click_twips "$1" 6180 400 # ButQuit
}

quit_program() {
    close_quits "$1" click_quit
}

close_request() {
    wmctrl -i -c "$1"
}
alt_f4() {
    xdotool windowactivate --sync "$1" key alt+F4
}

# Rectangles as left top width height.
overlap() {
    local a=($1) b=($2)
    [ "${a[0]}" -lt $((b[0] + b[2])) ] && [ "${b[0]}" -lt $((a[0] + a[2])) ] \
        && [ "${a[1]}" -lt $((b[1] + b[3])) ] && [ "${b[1]}" -lt $((a[1] + a[3])) ]
}
inside() {
    local a=($1) b=($2)
    [ "${a[0]}" -ge "${b[0]}" ] && [ "${a[1]}" -ge "${b[1]}" ] \
        && [ $((a[0] + a[2])) -le $((b[0] + b[2])) ] && [ $((a[1] + a[3])) -le $((b[1] + b[3])) ]
}
# The main window's toolbar: the top 855 twips of its client area.
toolbar_of() {
    local info x y w
    info=$(xwininfo -id "$1")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/^ *Width: *//p' <<<"$info")
    echo "$x $y $w 57"
}
help_clear_of_toolbar() {
    ! overlap "$(outer_frame "$1")" "$(toolbar_of "$2")" && inside "$(outer_frame "$1")" "$3"
}
help_beside() {
    ! overlap "$(outer_frame "$1")" "$(outer_frame "$2")" && inside "$(outer_frame "$1")" "$3"
}

start_display
start_openbox

# A first run: the options dialog over the main window, the splash gone.
start_program
options=$(eventually client_titled "Frame Options") || fail "no options dialog"
main=$(client_titled "Panelcrew") || fail "no main window"
! client_of_type _NET_WM_WINDOW_TYPE_SPLASH >/dev/null || fail "the splash is still shown"
expect_equal "options hints" "$(prop "$options" _MOTIF_WM_HINTS)" "0x3, 0x4, 0xa, 0x0, 0x0"
expect_equal "options owner" "$(owner_of "$options")" "$main"
prop "$options" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "options: not modal"
expect_title_bar "$options" options
eventually centred_on_screen "$options" || fail "options not centred: $(outer_frame "$options")"
expect_actions "$options" options MOVE '!RESIZE' '!MAXIMIZE_HORZ' '!MAXIMIZE_VERT'
expect_minimise_refused "$options" "$main"
# A close request does what Cancel does: nothing is written.
for _ in 1 2 3; do
    client_titled "Frame Options" >/dev/null || break
    close_request "$options"
    sleep 0.3
done
! client_titled "Frame Options" >/dev/null || fail "the options dialog did not close"
[ ! -e "$workdir/PnlCrew.ini" ] || fail "closing the options dialog wrote the settings"
close_quits "$main" close_request

# The still splash, then the main window and the new-layout dialog.
start_program '[SplashScreen]\r\nAnimations=1\r\n'
splash=""
for _ in $(seq 1 100); do
    splash=$(client_of_type _NET_WM_WINDOW_TYPE_SPLASH) && break
    sleep 0.05
done
[ -n "$splash" ] || fail "no splash window"
# One request while the splash is up: hints, allowed actions, frame.
splash_props=$(xprop -id "$splash" _MOTIF_WM_HINTS _NET_WM_ALLOWED_ACTIONS _NET_FRAME_EXTENTS)
grep -qx '_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x0, 0x2, 0x0, 0x0' <<<"$splash_props" \
    || fail "splash hints: $splash_props"
grep -qx '_NET_WM_ALLOWED_ACTIONS(ATOM) = _NET_WM_ACTION_CHANGE_DESKTOP' <<<"$splash_props" \
    || fail "splash actions: $splash_props"

main=$(eventually client_titled "Panelcrew") || fail "no main window"
eventually centred_on_screen "$main" || fail "main window not centred: $(outer_frame "$main")"
expect_equal "main hints" "$(prop "$main" _MOTIF_WM_HINTS)" "0x3, 0x6, 0xe, 0x0, 0x0"
expect_title_bar "$main" "main window"
expect_actions "$main" "main window" MOVE RESIZE

dialog=""
for _ in 1 2 3; do
    click_twips "$main" 1080 400 # butNew
    dialog=$(eventually client_titled "New Panelcrew") && break
done
[ -n "$dialog" ] || fail "no new-layout dialog"
eventually centred_over "$dialog" "$main" \
    || fail "dialog $(outer_frame "$dialog") not centred over $(outer_frame "$main")"
expect_equal "dialog hints" "$(prop "$dialog" _MOTIF_WM_HINTS)" "0x3, 0x6, 0xe, 0x0, 0x0"
expect_equal "dialog owner" "$(owner_of "$dialog")" "$main"
expect_title_bar "$dialog" dialog
expect_minimise_refused "$dialog" "$main"
# Help asked from the dialog opens above it, as its transient window.
help=""
for _ in 1 2 3; do
    xdotool windowactivate "$dialog" key F1
    help=$(eventually client_titled "Panelcrew Help") && break
done
[ -n "$help" ] || fail "no help window"
expect_equal "help owner" "$(owner_of "$help")" "$dialog"
eventually stacked_above "$help" "$dialog" || fail "the help window opened below the dialog"
# No room beside the main window on this screen: the help overlaps it, but
# not its toolbar.
eventually help_clear_of_toolbar "$help" "$main" "0 0 1024 768" \
    || fail "help $(outer_frame "$help") over the toolbar $(toolbar_of "$main")"
# Alt+F4 on the dialog does what Cancel does.
for _ in 1 2 3; do
    client_titled "New Panelcrew" >/dev/null || break
    alt_f4 "$dialog"
    sleep 0.3
done
! client_titled "New Panelcrew" >/dev/null || fail "the new-layout dialog did not close"
# The help outlives the dialog, as a window of its own: the main window comes
# above it when it is used.
eventually shown "$help" || fail "the help window closed with the dialog"
expect_equal "help owner after the dialog" "$(owner_of "$help")" ""
xdotool windowactivate "$main"
eventually stacked_above "$main" "$help" || fail "the help window stays above the main window"
# Escape closes it.
xdotool windowactivate --sync "$help" key Escape
eventually not_shown "$help" || fail "the help window did not close on Escape"
eventually centred_on_screen "$main" || fail "main window moved: $(outer_frame "$main")"
close_quits "$main" alt_f4

# On a screen with room, the help opens beside the main window.
kill "$wm_pid" 2>/dev/null || true
wait "$wm_pid" 2>/dev/null || true
kill "$xvfb_pid" 2>/dev/null || true
wait "$xvfb_pid" 2>/dev/null || true
start_display 1600x900
start_openbox
start_program '[SplashScreen]\r\nAnimations=1\r\n'
main=$(eventually client_titled "Panelcrew") || main=""
[ -n "$main" ] || main=$(wait_window "Panelcrew") || fail "no main window on the wide screen"
help=""
for _ in 1 2 3; do
    xdotool windowactivate --sync "$main" key F1 || true
    help=$(eventually client_titled "Panelcrew Help") && break
done
[ -n "$help" ] || fail "no help window on the wide screen"
eventually help_beside "$help" "$main" "0 0 1600 900" \
    || fail "help $(outer_frame "$help") not beside the main window $(outer_frame "$main")"
close_quits "$main" close_request
echo "window manager: ok"
