#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that the program, its
# desktop entry and its icon land where desktops look for them.
#   check-install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log"; rm -f "$prefix.log"; exit 1; }
rm -f "$prefix.log"

status=0
check() {
    if ! [ "$1" "$2" ]; then
        echo "FAIL: $2 ($1)"
        status=1
    fi
}
check -x "$prefix/bin/Tavimet"
check -s "$prefix/share/applications/tavimet.desktop"
check -s "$prefix/share/icons/hicolor/128x128/apps/tavimet.png"
check -s "$prefix/share/doc/Tavimet/README.md"
if [ "$status" = 0 ]; then
    grep -qx 'Icon=tavimet' "$prefix/share/applications/tavimet.desktop" || { echo "FAIL: icon name"; status=1; }
    grep -qx 'Exec=Tavimet' "$prefix/share/applications/tavimet.desktop" || { echo "FAIL: command"; status=1; }
    # hicolor's 128x128 directory takes 128 x 128 pictures only.
    size=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/128x128/apps/tavimet.png" 2>&1)
    [ "$size" = 128x128 ] || { echo "FAIL: icon is $size"; status=1; }
fi
[ "$status" = 0 ] && echo "PASS: installed into a temporary prefix"
exit $status
