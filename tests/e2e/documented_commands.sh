#!/usr/bin/env bash
# Every command line that the README and the manual page show, run exactly as
# written (the placeholder layout files made to exist), and the help and the
# manual page telling the same usage and options.
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
: "${PANELCREW_SOURCE:?the source folder}"
: "${PANELCREW_VERSION:?the version the program reports}"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

readme="$PANELCREW_SOURCE/README.md"
manual="$PANELCREW_SOURCE/assets/package/panelcrew.1"
layout="$PANELCREW_SOURCE/tests/data/layoutfile/worked.pcw"
compiled="$PANELCREW_SOURCE/tests/data/layoutfile/worked.compile.txt"
page="$PANELCREW_SOURCE/tests/data/html/worked.html5.html"

# The manual page's text with roff's escapes for "-" and "\" undone.
unroff() { sed -e 's/\\-/-/g' -e 's/\\e/\\/g'; }

# The README's: lines of its sh blocks, and code spans, that run the program.
mapfile -t readme_lines < <(
    awk '/^```/ { block = !block; next } block' "$readme" | grep -E '^([^ ]*/)?panelcrew( |$)'
    grep -oE '`([^ `]*/)?panelcrew [^`]*`' "$readme" | tr -d '`')
# The manual page's: its examples.
mapfile -t manual_lines < <(sed -n '/^\.EX/,/^\.EE/p' "$manual" | grep -v '^\.' | unroff)
[ ${#readme_lines[@]} -ge 3 ] || fail "the README shows ${#readme_lines[@]} command lines"
[ ${#manual_lines[@]} -ge 3 ] || fail "the manual page shows ${#manual_lines[@]} command lines"

help=$("$PANELCREW" --help)

# The usage: the help's first lines are the manual page's synopsis. Single-font
# macros join their words with spaces, the alternating ones without.
synopsis=$(sed -n '/^\.SH SYNOPSIS/,/^\.SH/p' "$manual" | sed '1d;$d' | unroff | awk '
    function words(s,   out, n, i, parts, inquote) {
        # Arguments, with "..." grouping.
        n = 0; out = ""
        while (length(s) > 0) {
            sub(/^ +/, "", s)
            if (s == "") break
            if (substr(s, 1, 1) == "\"") {
                i = index(substr(s, 2), "\""); parts[++n] = substr(s, 2, i - 1); s = substr(s, i + 2)
            } else {
                i = index(s, " "); if (i == 0) i = length(s) + 1
                parts[++n] = substr(s, 1, i - 1); s = substr(s, i)
            }
        }
        args_n = n
        for (i = 1; i <= n; i++) args[i] = parts[i]
    }
    /^\.br/ { print line; line = ""; next }
    /^\./ {
        macro = $1; rest = substr($0, length(macro) + 2); words(rest)
        text = ""
        for (i = 1; i <= args_n; i++)
            text = text ((macro == ".B" || macro == ".I") && i > 1 ? " " : "") args[i]
        line = line (line == "" ? "" : " ") text
        next
    }
    END { if (line != "") print line }')
usage=$(printf '%s\n' "$help" | sed -n '/^Usage:/,/^$/p' | sed -e '/^$/d' -e 's/^Usage: *//' -e 's/^ *//')
[ "$synopsis" = "$usage" ] || fail "the manual's synopsis
$synopsis
is not the help's usage
$usage"

# The options: those the help lists are those the manual page describes.
help_options=$(printf '%s\n' "$help" | sed -n '/^Options:/,/^$/p' |
    grep -oE '^  -[^ ]*(, -[^ ]*)?' | tr ',' '\n' | tr -d ' ' | sort)
manual_options=$(sed -n '/^\.SH OPTIONS/,/^\.SH/p' "$manual" | unroff | grep -A1 '^\.TP' |
    grep -v -e '^\.TP' -e '^--$' | grep -oE '(^| )--?[A-Za-z0-9-]*' | tr -d ' ' | sort)
[ "$help_options" = "$manual_options" ] || fail "the help lists
$help_options
and the manual page
$manual_options"

# A program folder of its own, as "build/bin/" and on the path; not a first
# run, so no options dialog comes between the splash and the layout.
run_dir="$workdir/run"
mkdir -p "$run_dir/build/bin"
cp "$PANELCREW" "$(dirname "$PANELCREW")/Pchelp.hlp" "$run_dir/build/bin/"
printf '[SplashScreen]\r\nAnimations=1\r\n' > "$run_dir/build/bin/PnlCrew.ini"
export PATH="$run_dir/build/bin:$PATH"

display_started=false
run_line() {
    local line=$1 words target code=0 out err
    read -r -a words <<< "$line"
    find "$run_dir" -maxdepth 1 -type f -delete
    for word in "${words[@]}"; do
        case $word in *.pcw) cp "$layout" "$run_dir/$word" ;; esac
    done
    out="$workdir/out.txt"
    err="$workdir/err.txt"
    if [[ " $line " =~ \ (--compile|--version|-V|--help|-h)\  ]]; then
        # Printing needs no display.
        (cd "$run_dir" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
            bash -c "$line" >"$out" 2>"$err") || code=$?
        [ "$code" -eq 0 ] || fail "'$line' exited with $code: $(cat "$err")"
        [ ! -s "$err" ] || fail "'$line' wrote errors: $(cat "$err")"
        # What a redirect in the line wrote, or else standard output.
        target=$(printf '%s\n' "$line" | sed -n 's/.*> *\([^ ]*\).*/\1/p')
        [ -z "$target" ] || out="$run_dir/$target"
        if [[ " $line " == *" --compile "* ]]; then
            local expected=$compiled
            [[ " $line " != *" --html5 "* ]] || expected=$page
            cmp "$out" "$expected" >&2 || fail "'$line' printed other mark-up than $expected"
        elif [[ " $line " =~ \ (--version|-V)\  ]]; then
            [ "$(cat "$out")" = "Panelcrew $PANELCREW_VERSION" ] || fail "'$line' printed $(cat "$out")"
        else
            [ "$(cat "$out")" = "$help" ] || fail "'$line' printed other help"
        fi
    else
        # The window: the layout is open once the splash is gone, so Compile
        # places its mark-up on the clipboard.
        if ! $display_started; then
            start_display
            display_started=true
        fi
        (cd "$run_dir" && QT_QPA_PLATFORM=xcb exec bash -c "exec $line" \
            >"$workdir/stdout.txt" 2>"$workdir/stderr.txt") &
        app_pid=$!
        main=$(wait_window Panelcrew)
        compile_to_clipboard_equals "$main" "$compiled" \
            || fail "'$line': the clipboard does not hold the layout"
        quit_program "$main"
    fi
    echo "ok: $line"
}

for line in "${readme_lines[@]}" "${manual_lines[@]}"; do
    run_line "$line"
done
echo "documented commands: ok"
