#!/usr/bin/env bash
# New (three columns), Compile, then another process reads the clipboard.
set -euo pipefail
source "$(dirname "$0")/xsession.sh"

start_display
start_program '[SplashScreen]\r\nAnimations=1\r\n'

main=$(wait_window Panelcrew)
sleep 0.5
new_columns 3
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
