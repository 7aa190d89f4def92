#!/usr/bin/env bash
# Builds the Windows setup program with makensis from resources/windows/Tavimet.nsi:
#   make-setup.sh FILES_DIR VERSION SETUP_EXE
# FILES_DIR holds the files of the portable zip; the setup adds the marker
# that tells the program it is an installed copy. Used by package.sh and by
# the packaging test that installs a later version over it.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
files=$(realpath "$1")
version=$2
setup=$(realpath -m "$3")

work=$(mktemp -d "${TMPDIR:-/tmp}/tavimet-setup.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/files"
cp -a "$files/." "$work/files/"
sed 's/\r$//; s/$/\r/' "$ROOT/resources/windows/Tavimet-installed.txt" \
    >"$work/files/Tavimet-installed.txt"
chmod 0644 "$work/files/Tavimet-installed.txt"
[ -z "${SOURCE_DATE_EPOCH:-}" ] || touch -d "@$SOURCE_DATE_EPOCH" "$work/files/Tavimet-installed.txt"

rm -f "$setup"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DFILES="$work/files" \
    -DICON="$ROOT/resources/Tavimet.ico" \
    -DSIZE_KB="$(du -k -s --apparent-size "$work/files" | cut -f1)" -DOUTFILE="$setup" \
    "$ROOT/resources/windows/Tavimet.nsi" >&2
