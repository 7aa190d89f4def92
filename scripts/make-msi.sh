#!/usr/bin/env bash
# Builds the Windows installer (MSI) with wixl from resources/windows/Tavimet.wxs:
#   make-msi.sh FILES_DIR VERSION MSI
# FILES_DIR holds the files of the portable zip; the installer adds the
# marker that tells the program it is an installed copy. Used by package.sh
# and by the packaging test that installs a rebuilt and a later version.
#
# wixl leaves out the Upgrade table's "VersionMaxInclusive" bit
# (IncludeMaximum), so that an installer of the version already installed
# would install beside it, as a second entry in "Apps & features". The bit is
# set here, with msitools' own table export and import: a rebuild of the same
# version replaces the installed one.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
files=$(realpath "$1")
version=$2
msi=$(realpath -m "$3")
# msidbUpgradeAttributesVersionMaxInclusive
max_inclusive=512

work=$(mktemp -d "${TMPDIR:-/tmp}/tavimet-msi.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/files"
cp -a "$files/." "$work/files/"
sed 's/\r$//; s/$/\r/' "$ROOT/resources/windows/Tavimet-installed.txt" \
    >"$work/files/Tavimet-installed.txt"
chmod 0644 "$work/files/Tavimet-installed.txt"
[ -z "${SOURCE_DATE_EPOCH:-}" ] || touch -d "@$SOURCE_DATE_EPOCH" "$work/files/Tavimet-installed.txt"
cp "$ROOT/resources/Tavimet.ico" "$work/Tavimet.ico"

# wixl takes source paths relative to its working directory only.
rm -f "$msi"
(cd "$work" && wixl -a x64 -D Version="$version" -D SourceDir=files \
    -D SizeKB="$(du -k -s --apparent-size files | cut -f1)" -D IconFile=Tavimet.ico \
    -o "$msi" "$ROOT/resources/windows/Tavimet.wxs")

msiinfo export "$msi" Upgrade >"$work/Upgrade.idt"
awk -F '\t' -v OFS='\t' -v bit=$max_inclusive \
    'NR > 3 && $7 ~ /^WIX_UPGRADE_DETECTED/ && int($5 / bit) % 2 == 0 { $5 += bit } { print }' \
    "$work/Upgrade.idt" >"$work/Upgrade.new.idt"
mv "$work/Upgrade.new.idt" "$work/Upgrade.idt"
msibuild "$msi" -i "$work/Upgrade.idt"
msiinfo export "$msi" Upgrade | tr -d '\r' |
    awk -F '\t' -v bit=$max_inclusive '$7 == "WIX_UPGRADE_DETECTED" { found = int($5 / bit) % 2 }
        END { exit !found }' || { echo "make-msi.sh: the upgrade rule was not set" >&2; exit 1; }
