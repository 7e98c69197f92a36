#!/usr/bin/env bash
# Preview with a browser setting that points at a recording stand-in: the
# program starts it with the preview file as its one argument; then the file is
# shown in real Chromium, whose frames must have the layout's proportions.
set -euo pipefail
source "$(dirname "$0")/xsession.sh"

start_display
# A stand-in browser in a folder with a blank, recording its arguments.
mkdir "$workdir/my browser"
recorder="$workdir/my browser/record"
cat > "$recorder" <<'SCRIPT'
#!/bin/sh
printf '%s\n' "$#" "$@" > "$(dirname "$0")/args.tmp"
mv "$(dirname "$0")/args.tmp" "$(dirname "$0")/args"
SCRIPT
chmod +x "$recorder"
start_program "[SplashScreen]\r\nAnimations=1\r\n[Browser]\r\nFile=$recorder\r\n"

main=$(wait_window Panelcrew)
sleep 0.5
new_columns 3
click_twips "$main" 3240 400          # AddFrame: split the first column
click_twips "$main" 360 400           # butPreview

wait_file "$workdir/my browser/args" || true
expected=$(printf '1\n%s\n' "$workdir/HTMLFile.HTM")
actual=$(cat "$workdir/my browser/args" 2>/dev/null || echo "(the browser was not started)")
if [ "$expected" != "$actual" ]; then
    echo "browser arguments differ"
    echo "expected:"; echo "$expected"
    echo "actual:"; echo "$actual"
    exit 1
fi
echo "preview file:"; cat "$workdir/HTMLFile.HTM"

node "$(dirname "$0")/frame_rects.mjs" "$workdir/HTMLFile.HTM"

quit_program "$main"
echo "preview in a browser: ok"
