#!/usr/bin/env bash
# Builds the release files twice from the checked-out commit and compares the
# zip, the setup program and the .deb byte for byte. Before the second build both programs are
# linked again and the About dialog (which states the build date) compiled
# again, and it runs in another time zone and with another umask, so that the
# linker's, the compiler's and the archivers' time stamps and the file modes
# are put to the test. The installer is compared too, for the record: it
# carries generated identifiers and is not expected to match.
#   check-reproducible.sh
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tavimet-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT

bash "$ROOT/scripts/package.sh" "$work/first" >"$work/first.log" 2>&1 ||
    { cat "$work/first.log"; exit 1; }
rm -f "$ROOT/build-package/Tavimet" "$ROOT/build-package-windows/Tavimet.exe"
find "$ROOT/build-package" "$ROOT/build-package-windows" -name 'QtDialogAbout.cpp.o*' -delete
(umask 077 && TZ=Pacific/Auckland bash "$ROOT/scripts/package.sh" "$work/second") \
    >"$work/second.log" 2>&1 || { cat "$work/second.log"; exit 1; }

status=0
for file in $(cd "$work/first" && ls Tavimet-*.zip Tavimet-*-setup.exe tavimet_*.deb); do
    if cmp -s "$work/first/$file" "$work/second/$file"; then
        echo "same: $file ($(sha256sum <"$work/first/$file" | cut -c1-16)...)"
    else
        echo "FAIL: $file differs between two builds"
        status=1
    fi
done
msi=$(cd "$work/first" && ls Tavimet-*.msi)
cmp -s "$work/first/$msi" "$work/second/$msi" && echo "same: $msi" ||
    echo "differs (as expected: generated product and package codes): $msi"
exit $status
