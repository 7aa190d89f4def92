#!/usr/bin/env bash
# Checks the cross-built Tavimet.exe as a file: a GUI program that imports only
# DLLs Windows itself ships, carries the icon group (the images of
# resources/Tavimet.ico), the version block with the publisher, description
# and copyright that Explorer and Task Manager show, and an application
# manifest (Windows 10 and 11, the common controls of version 6, per-monitor
# DPI awareness as the toolkit sets it), and is stripped. Exits 77 (skipped) when there is no such build or no binutils.
#   check-windows-executable.sh EXE RESOURCES_DIR VERSION
set -euo pipefail
exe=$1
resources=$2
version=$3.0
skipped=77
if [ -z "$exe" ] || [ ! -f "$exe" ]; then
    echo "SKIPPED: no Windows build (bash scripts/windows.sh builds one; scripts/test.sh does" \
        "where the static Windows toolkit is at hand)"
    exit $skipped
fi
objdump=x86_64-w64-mingw32-objdump
if ! command -v "$objdump" >/dev/null; then
    echo "SKIPPED: $objdump is not installed (package binutils-mingw-w64-x86-64)"
    exit $skipped
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$objdump" -p "$exe" >"$work/headers.txt"
status=0
fail() {
    echo "FAIL: $*"
    status=1
}

grep -q '^Subsystem.*(Windows GUI)' "$work/headers.txt" || fail "not a GUI program"

# Windows' own DLLs; the toolkit and the compiler's runtimes are linked in.
system_dlls=" advapi32.dll comctl32.dll comdlg32.dll dwmapi.dll gdi32.dll imm32.dll kernel32.dll
    msvcrt.dll netapi32.dll ole32.dll oleaut32.dll shell32.dll shlwapi.dll user32.dll userenv.dll
    uxtheme.dll version.dll winmm.dll winspool.drv ws2_32.dll wtsapi32.dll "
imports=$(sed -n 's/^\s*DLL Name: //p' "$work/headers.txt" | tr 'A-Z' 'a-z')
[ -n "$imports" ] || fail "no imported DLLs listed"
for dll in $imports; do
    [[ $system_dlls == *" $dll"[[:space:]]* ]] || fail "imports $dll, which Windows does not ship"
done

# The resource directory: icon images (3), the icon group IDI_ICON1 (14), the
# version block (16) and the manifest (24).
resource_types=$(sed -n '/Resource Directory section/,$p' "$work/headers.txt" |
    sed -n 's/^0[0-9a-f]\{2\}   Entry: ID: 0x\(0*[0-9a-f]*\),.*/\1/p' | sed 's/^0*//' | tr '\n' ' ')
[ "$resource_types" = "3 e 10 18 " ] ||
    fail "resource types are ($resource_types), not icon, icon group, version and manifest"
grep -q 'name: .*IDI_ICON1' "$work/headers.txt" || fail "no icon group named IDI_ICON1"

# The icon images are the icon file's images, byte for byte and in its
# order: the file's directory (a 6-byte header, then 16 bytes an image) gives
# each image's size and offset; the resource directory lists the images
# (type 3, IDs 1 to n) first.
x86_64-w64-mingw32-objcopy -O binary --only-section=.rsrc "$exe" "$work/rsrc.bin"
rsrc_rva=$(sed -n 's/.*\([0-9a-f]\{16\}\) [0-9a-f]\{8\} Resource Directory \[\.rsrc\]/\1/p' \
    "$work/headers.txt")
ico=$resources/Tavimet.ico
icon_count=$(od -An -tu2 -j4 -N2 "$ico" | tr -d ' ')
mapfile -t icon_leaves < <(sed -n '/Resource Directory section/,$p' "$work/headers.txt" |
    grep 'Leaf: Addr:' | head -n "$icon_count" |
    sed 's/.*Addr: 0x\([0-9a-f]*\), Size: 0x\([0-9a-f]*\).*/\1 \2/')
for ((i = 0; i < icon_count; ++i)); do
    read -r icon_size icon_offset <<<"$(od -An -tu4 -j $((6 + 16 * i + 8)) -N8 "$ico")"
    if [ -z "${icon_leaves[$i]:-}" ]; then
        fail "icon image $((i + 1)) of Tavimet.ico is missing"
        continue
    fi
    read -r icon_rva leaf_size <<<"${icon_leaves[$i]}"
    dd if="$work/rsrc.bin" of="$work/icon.bin" bs=1 skip=$((16#$icon_rva - 16#$rsrc_rva)) \
        count=$((16#$leaf_size)) status=none
    dd if="$ico" of="$work/icon-file.bin" bs=1 skip="$icon_offset" count="$icon_size" status=none
    cmp -s "$work/icon.bin" "$work/icon-file.bin" ||
        fail "icon image $((i + 1)) differs from the one in Tavimet.ico"
done

# The version block's strings, in the order the resource script gives them.
x86_64-w64-mingw32-strings -el "$work/rsrc.bin" >"$work/strings.txt"
for pair in "FileVersion $version" "OriginalFilename Tavimet.exe" "ProductName Tavimet" \
    "ProductVersion $version" "CompanyName The Tavimet developers" \
    "FileDescription Tavimet on-screen ruler" "InternalName Tavimet"; do
    read -r key value <<<"$pair"
    grep -A1 -x "$key" "$work/strings.txt" | tail -n1 | grep -qx "$value" ||
        fail "version string $key is not $value"
done
grep -A1 -x LegalCopyright "$work/strings.txt" | tail -n1 |
    grep -q '^Copyright (C) [0-9]\{4\} The Tavimet developers' || fail "no LegalCopyright"

# The manifest, as Windows reads it from the file before the program runs.
x86_64-w64-mingw32-strings "$work/rsrc.bin" | sed -n '/<assembly/,/<\/assembly>/p' |
    tr -s ' \n' ' ' >"$work/manifest.txt"
expect_manifest() {
    grep -qF -- "$1" "$work/manifest.txt" || fail "the manifest lacks $2: $1"
}
expect_manifest '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' "Windows 10 and 11"
expect_manifest 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' "common controls 6"
expect_manifest '>true/pm</dpiAware>' "per-monitor awareness (Windows 8.1)"
expect_manifest '>PerMonitor</dpiAwareness>' "per-monitor awareness (Windows 10)"
expect_manifest '<requestedExecutionLevel level="asInvoker"' "the execution level"

if "$objdump" -h "$exe" | grep -q '\.debug'; then
    fail "carries debugging sections"
fi
x86_64-w64-mingw32-nm "$exe" 2>&1 | grep -q 'no symbols' || fail "carries a symbol table"

size=$(stat -c %s "$exe")
[ "$status" = 0 ] &&
    echo "PASS: $exe is a stripped GUI program of $((size / 1024)) KiB that imports only" \
        "Windows' own DLLs ($(echo $imports | tr '\n' ' ')) and carries its icon, version" \
        "and manifest"
exit $status
