#!/usr/bin/env bash
# An install into a scratch root holds every file, the desktop's own checkers
# accept the desktop entry and the metainfo, and the installed file-type
# database maps *.pcw files to the layout type, opened by our desktop entry.
set -euo pipefail
: "${PANELCREW_BUILD:?the build folder to install from}"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

DESTDIR="$root" cmake --install "$PANELCREW_BUILD" --prefix /usr >/dev/null
id=org.panelcrew.Panelcrew
expected="./usr/bin/panelcrew
./usr/share/applications/$id.desktop
./usr/share/doc/panelcrew/changelog.gz
./usr/share/doc/panelcrew/copyright
./usr/share/icons/hicolor/32x32/apps/$id.png
./usr/share/icons/hicolor/scalable/apps/$id.svg
./usr/share/man/man1/panelcrew.1.gz
./usr/share/metainfo/$id.metainfo.xml
./usr/share/mime/packages/$id.xml
./usr/share/panelcrew/Gunshot5.wav
./usr/share/panelcrew/Pchelp.hlp
./usr/share/panelcrew/shells.wav"
actual=$(cd "$root" && find . -type f | sort)
[ "$expected" = "$actual" ] || {
    diff <(echo "$expected") <(echo "$actual") >&2
    fail "the installed files differ"
}
share="$root/usr/share"
[ "$(identify -format '%wx%h' "$share/icons/hicolor/32x32/apps/$id.png")" = 32x32 ] ||
    fail "the icon picture is not 32 by 32"
[ -x "$root/usr/bin/panelcrew" ] || fail "the program is not executable"

desktop-file-validate "$share/applications/$id.desktop" || fail "desktop entry refused"
grep -qx 'Exec=panelcrew %f' "$share/applications/$id.desktop" || fail "Exec line"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || fail "metainfo refused"

# The databases the system's triggers would build, built here in the scratch
# root only, and asked the way a file manager asks.
update-mime-database "$share/mime" >/dev/null 2>&1 || fail "file type refused"
update-desktop-database "$share/applications" || fail "desktop database"
mkdir "$root/home"
cp "$(dirname "$0")/../data/layoutfile/worked.pcw" "$root/home/x.pcw"
query() {
    env -u XDG_CURRENT_DESKTOP -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
        -u DESKTOP_SESSION HOME="$root/home" XDG_DATA_HOME="$root/home/.local/share" \
        XDG_DATA_DIRS="$share" xdg-mime query "$@"
}
type=$(query filetype "$root/home/x.pcw")
[ "$type" = application/x-panelcrew-layout ] || fail "x.pcw is of type '$type'"
handler=$(query default application/x-panelcrew-layout)
[ "$handler" = "$id.desktop" ] || fail "layouts open with '$handler'"
echo "install tree: ok"
