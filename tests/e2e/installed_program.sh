#!/usr/bin/env bash
# The installed program (an install into a scratch root) started with a layout
# file, with HOME and the XDG folders in a scratch folder: a first run, so the
# options dialog comes first; then the layout is open (Compile's clipboard
# text), Preview writes its file, and the settings and the preview file are in
# the user's folders while nothing under the install root changed.
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
: "${PANELCREW_BUILD:?the build folder to install from}"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

root="$workdir/root"
DESTDIR="$root" cmake --install "$PANELCREW_BUILD" --prefix /usr >/dev/null
program="$root/usr/bin/panelcrew"
[ -x "$program" ] || fail "no installed program"
snapshot() { (cd "$root" && find . -printf '%p %s %T@\n' | sort); }
before=$(snapshot)

user="$workdir/user"
mkdir -p "$user/home" "$user/runtime"
chmod 700 "$user/runtime"
cp "$(dirname "$0")/../data/layoutfile/worked.pcw" "$user/home/x.pcw"

start_display
(cd "$user/home" &&
    HOME="$user/home" XDG_CONFIG_HOME="$user/config" XDG_CACHE_HOME="$user/cache" \
    XDG_DATA_HOME="$user/data" XDG_RUNTIME_DIR="$user/runtime" QT_QPA_PLATFORM=xcb \
    exec "$program" x.pcw >"$workdir/stdout.txt" 2>"$workdir/stderr.txt") &
app_pid=$!

# First run: the options dialog opens over the main window; Ok writes the
# settings file.
options=$(wait_window "Frame Options" 1200)
main=$(wait_window Panelcrew)
click_twips "$options" 2160 5890        # butOk
settings="$user/config/panelcrew/PnlCrew.ini"
wait_file "$settings" || fail "no settings file in the configuration folder"
grep -q '^\[SplashScreen\]' "$settings" || fail "the settings file lacks the options"

# The layout named on the command line is open once the dialog has closed.
compile_to_clipboard_equals "$main" "$(dirname "$0")/../data/layoutfile/worked.compile.txt" \
    || fail "the clipboard does not hold the opened layout"

# No browser is chosen: Preview writes its file, says so and opens the options.
click_twips "$main" 360 400             # butPreview
preview="$user/cache/panelcrew/HTMLFile.HTM"
wait_file "$preview" || fail "no preview file in the cache folder"
head -n 1 "$preview" | grep -q '^<HEAD>' || fail "the preview file is not the frameset page"
xdotool key Return                      # close the message
options=$(wait_window "Frame Options")
click_twips "$options" 3780 5890        # butCancel
sleep 0.3
quit_program "$main"

[ "$before" = "$(snapshot)" ] || {
    diff <(echo "$before") <(snapshot) >&2
    fail "the program wrote under its install root"
}
echo "installed program: ok"
