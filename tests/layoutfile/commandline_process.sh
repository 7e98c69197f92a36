#!/usr/bin/env bash
# The real program's command line where no test double can stand in: no
# display at all, and standard output on a full disk (the shell's redirect to
# /dev/full).
set -uo pipefail
: "${PANELCREW:?the panelcrew executable}"
: "${PANELCREW_LAYOUT:?a layout file}"
: "${PANELCREW_VERSION:?the version the program reports}"

unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$PANELCREW_LAYOUT" "$dir/x.pcw"
cd "$dir"
failures=0

# expect CODE STDOUT STDERR-START COMMAND: runs COMMAND (a shell line, $P the
# program) and compares its exit code, its whole standard output and the
# start of its standard error ("" for none at all).
expect() {
    local code=$1 out=$2 err=$3 line=$4 got=0
    P="$PANELCREW" bash -c "$line" >stdout.txt 2>stderr.txt || got=$?
    local problem=""
    [ "$got" -eq "$code" ] || problem+=" exit code $got, not $code;"
    [ "$(cat stdout.txt)" = "$out" ] || problem+=" standard output '$(head -c 200 stdout.txt)';"
    if [ -z "$err" ]; then
        [ ! -s stderr.txt ] || problem+=" standard error;"
    else
        [[ "$(cat stderr.txt)" == "$err"* ]] || problem+=" standard error not '$err';"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL: $line:$problem" >&2
        sed 's/^/    /' stderr.txt >&2
        failures=$((failures + 1))
    else
        echo "ok: $line"
    fi
}

# Printing needs no display.
for v in --version -V; do
    expect 0 "Panelcrew $PANELCREW_VERSION" "" "\$P $v"
done
expect 2 "" "Unknown option 'bogus'." '$P --bogus'
expect 2 "" "Unknown option 'Compile'." '$P --Compile x.pcw'

# The window without a display: one line that says so, no abort.
no_display='panelcrew: cannot open the window: there is no display (DISPLAY is not set)'
for platform in "" "QT_QPA_PLATFORM=xcb"; do
    for args in "" " x.pcw" " -platform xcb x.pcw"; do
        expect 1 "" "$no_display" "$platform \$P$args"
        [ "$(wc -l < stderr.txt)" -eq 1 ] || {
            echo "FAIL: '$platform \$P$args' wrote more than one line" >&2
            failures=$((failures + 1))
        }
    done
done
# A display named but not there.
expect 1 "" 'panelcrew: cannot open the window: the display ":64999" cannot be reached' \
    'DISPLAY=:64999 $P x.pcw'

# Output that cannot be written is a failure, not a silent success.
full="Unable to write to standard output: No space left on device."
expect 1 "" "$full" '$P --compile x.pcw > /dev/full'
expect 1 "" "$full" '$P --compile --html5 x.pcw > /dev/full'
expect 1 "" "$full" '$P --help > /dev/full'
expect 1 "" "$full" '$P --version > /dev/full'

[ "$failures" -eq 0 ] || exit 1
echo "command line in the real program: ok"
