#!/usr/bin/env bash
# The Debian package: built by CPack from this build, it holds the installed
# files under /usr and depends on the libraries the program links.
set -euo pipefail
: "${PANELCREW_BUILD:?the build folder to package}"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack --config "$PANELCREW_BUILD/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.txt" 2>&1 || {
    cat "$out/cpack.txt" >&2
    fail "cpack failed"
}
debs=("$out"/panelcrew_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single panelcrew_*.deb"
deb=${debs[0]}

id=org.panelcrew.Panelcrew
contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
for file in ./usr/bin/panelcrew ./usr/share/panelcrew/Pchelp.hlp \
    ./usr/share/panelcrew/Gunshot5.wav ./usr/share/panelcrew/shells.wav \
    "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
    "./usr/share/mime/packages/$id.xml" "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
    "./usr/share/icons/hicolor/32x32/apps/$id.png" ./usr/share/doc/panelcrew/copyright \
    ./usr/share/man/man1/panelcrew.1.gz ./usr/share/doc/panelcrew/changelog.gz; do
    grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done

[ "$(dpkg-deb --field "$deb" Package)" = panelcrew ] || fail "package name"
depends=$(dpkg-deb --field "$deb" Depends)
for library in libqt6widgets6 libqt6svg6 libqt6multimedia6 libc6; do
    grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library: $depends"
done
echo "Depends: $depends"
echo "package: ok"
