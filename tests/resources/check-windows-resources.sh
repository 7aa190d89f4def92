#!/usr/bin/env bash
# Compiles the Windows resource script with the mingw-w64 resource compiler and
# checks what it holds: the icon group, the version block and the manifest.
# Exits 77 (skipped) when the resource compiler is not installed.
#   check-windows-resources.sh RESOURCES_DIR GENERATED_DIR VERSION
# (GENERATED_DIR holds the configured TavimetVersion.h; VERSION is the
# project's, such as 1.0.0.)
set -euo pipefail
resources=$1
generated=$2
version=$3.0
windres=x86_64-w64-mingw32-windres
if ! command -v "$windres" >/dev/null; then
    echo "SKIP: $windres is not installed"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$windres" -I "$resources" -I "$generated" -i "$resources/Tavimet.rc" -O res -o "$work/Tavimet.res"
"$windres" -I "$resources" -I "$generated" -i "$resources/Tavimet.rc" -O coff -o "$work/Tavimet.o"
"$windres" -i "$work/Tavimet.res" -J res -O rc >"$work/decompiled.rc"

status=0
expect() {
    if ! grep -qF -- "$1" "$work/decompiled.rc"; then
        echo "FAIL: the compiled resources lack: $1"
        status=1
    fi
}
# The group: the ruler's 130 x 64 image (octal 202 and 100) and the squares
# of 16, 20, 24, 32, 48 and 256 (stored as 0) pixels, 32 bits per pixel.
expect '"IDI_ICON1" 14 /* RT_GROUP_ICON */'
expect 'Has 7 elements'
for size in '\202\100' '\020\020' '\024\024' '\030\030' '\040\040' '\060\060' '\000\000'; do
    expect "\"$size\\000\\000\", 1, 32,"
done
expect "FILEVERSION ${version//./, }"
expect "PRODUCTVERSION ${version//./, }"
expect "VALUE \"FileVersion\", \"$version\""
expect "VALUE \"ProductVersion\", \"$version\""
expect 'VALUE "OriginalFilename", "Tavimet.exe"'
expect 'VALUE "ProductName", "Tavimet"'
expect 'BLOCK "040904B0"'
expect 'VALUE "Translation", 0x409, 1200'
expect 'VALUE "CompanyName", "The Tavimet developers"'
expect 'VALUE "FileDescription", "Tavimet on-screen ruler"'
expect 'VALUE "LegalCopyright", "Copyright (C) '
# No string of the version block is empty: Explorer shows them all.
empty=$(grep -F 'VALUE "' "$work/decompiled.rc" | grep -F ', ""' || true)
if [ -n "$empty" ]; then
    echo "FAIL: empty strings: $empty"
    status=1
fi
# The manifest that the program is started with (resource 1).
expect '1 24 /* RT_MANIFEST */' 
# The icon group holds exactly the icon file's images.
if [ "$(grep -c '^[0-9]* 3 /\* RT_ICON \*/' "$work/decompiled.rc")" != 7 ]; then
    echo "FAIL: not seven icon images"
    status=1
fi
[ "$status" = 0 ] && echo "PASS: Tavimet.rc compiles with $windres and holds the icon, version and manifest"
exit $status
