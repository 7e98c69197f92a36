#!/usr/bin/env bash
# Undo and redo keys pressed in the real main window: New, Add, a typed name,
# then Ctrl+Z (in the name box too), Ctrl+Shift+Z and Ctrl+Y, each checked by
# what Compile puts on the clipboard.
set -euo pipefail
source "$(dirname "$0")/xsession.sh"

start_display
start_program '[SplashScreen]\r\nAnimations=1\r\n'

main=$(wait_window Panelcrew)
sleep 0.5

# Compile, read the clipboard from another process, close the message.
compiled() {
    click_twips "$main" 4740 400 # ButCompile
    sleep 0.3
    xclip -o -selection clipboard
    xdotool key Return
    sleep 0.3
}

keys() {
    xdotool windowfocus --sync "$main" 2>/dev/null || true
    xdotool key "$1"
    sleep 0.4
}

expect() {
    local what=$1 want=$2 got
    got=$(compiled)
    if [ "$got" != "$want" ]; then
        echo "$what: the compiled text differs" >&2
        echo "expected:" >&2; printf '%s\n' "$want" | od -c >&2
        echo "actual:" >&2; printf '%s\n' "$got" | od -c >&2
        exit 1
    fi
}

new_columns 2
two=$(compiled)
click_twips "$main" 3240 400 # AddFrame: the second column split
split=$(compiled)
[ "$two" != "$split" ] || { echo "Add changed nothing" >&2; exit 1; }

# A name typed into the selected frame's Name box (txtName).
click_twips "$main" 3800 4160
xdotool type --delay 50 nav
sleep 0.3
named=$(compiled)
case "$named" in *'NAME="nav"'*) ;; *) echo "the name was not typed: $named" >&2; exit 1 ;; esac

click_twips "$main" 3800 4160 # back into the Name box
keys ctrl+z                   # the typing, taken back inside the text box
expect "Ctrl+Z in the Name box" "$split"
keys ctrl+z
expect "second Ctrl+Z" "$two"
keys ctrl+shift+z
expect "Ctrl+Shift+Z" "$split"
keys ctrl+y
expect "Ctrl+Y" "$named"
keys ctrl+y # nothing left to redo
expect "Ctrl+Y at the end" "$named"

quit_program "$main"
echo "undo keys: ok"
