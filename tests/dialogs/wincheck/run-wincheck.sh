#!/usr/bin/env bash
# Builds the Windows side of the system information with mingw-w64 (without
# Qt), runs it under Wine and compares what it prints with the Linux side.
# Exits with 77 (skipped) where the cross compiler or Wine is missing.
#   run-wincheck.sh <source dir> <work dir> <compare program>
set -euo pipefail
src=$1
work=$2
compare=$3
skipped=77

compiler=x86_64-w64-mingw32-g++
for tool in "$compiler" wine; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIPPED: $tool is not installed (packages g++-mingw-w64-x86-64, wine, wine64)"
        exit $skipped
    fi
done

mkdir -p "$work"
prefix=$(mktemp -d "$work/wineprefix.XXXXXX")
trap 'rm -rf "$prefix"' EXIT

"$compiler" -std=c++17 -O2 -static -Wall -Wextra -Werror -I "$src" \
    -o "$work/wincheck.exe" "$src/tests/dialogs/wincheck/wincheck.cpp" \
    "$src/platform/SystemInfoWin32.cpp" "$src/platform/CpuId.cpp" -ladvapi32

# A console program needs no display; the overrides keep Wine from offering
# to install Mono and Gecko into the fresh prefix.
env -u DISPLAY WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
    wine "$work/wincheck.exe" >"$work/windows-report.txt" 2>"$work/wine.log" || {
    echo "wine failed:"; cat "$work/wine.log"; exit 1
}
"$compare" "$work/windows-report.txt"
