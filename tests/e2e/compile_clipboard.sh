#!/usr/bin/env bash
# New (three columns), Compile, then another process reads the clipboard.
set -euo pipefail
source "$(dirname "$0")/xsession.sh"

start_display
start_program '[SplashScreen]\r\nAnimations=1\r\n'

main=$(wait_window Panelcrew)
sleep 0.5
dialog=$(click_until_window "$main" 1080 400 "New Panelcrew")   # butNew
click_twips "$dialog" 2760 5100       # SpinButton1: up
click_twips "$dialog" 2760 5100       # up again: 3
click_twips "$dialog" 1380 5700       # Command1 (OK)
click_twips "$main" 4740 400          # ButCompile
sleep 0.5

expected=$(printf '<FRAMESET COLS="33%%,33%%,33%%">\r\n  <FRAME SCROLLING=AUTO>\r\n  <FRAME SCROLLING=AUTO>\r\n  <FRAME SCROLLING=AUTO>\r\n </FRAMESET>' | od -c)
actual=$(xclip -o -selection clipboard | od -c)
if [ "$expected" != "$actual" ]; then
    echo "clipboard differs"
    echo "expected:"; echo "$expected"
    echo "actual:"; echo "$actual"
    exit 1
fi
xdotool key Return                    # close the message
sleep 0.3
quit_program "$main"
echo "compile to clipboard: ok"
