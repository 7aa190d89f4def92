#!/usr/bin/env bash
# One version everywhere: project()'s version is in the release files' names,
# the .deb's control file and metainfo (whose release entry describes it),
# the man page, the installer's ProductVersion, the version blocks of the
# setup program and of the zip's Tavimet.exe, the first entry of the zip's
# CHANGES.txt, and the program's --version; and SHA256SUMS matches the files
# and lists them all. Exits 77 (skipped) without the release files
# or the tools to read them.
#   check-versions.sh DIST_DIR VERSION LINUX_PROGRAM
set -euo pipefail
dist=$1
version=$2
program=$3
skipped=77
msi=$dist/Tavimet-$version-x64.msi
setup=$dist/Tavimet-$version-x64-setup.exe
zip=$dist/Tavimet-$version-windows-x64.zip
deb=$dist/tavimet_${version}_amd64.deb
for file in "$msi" "$setup" "$zip" "$deb"; do
    if [ ! -f "$file" ]; then
        echo "SKIPPED: no $file (bash scripts/package.sh makes the release files)"
        exit $skipped
    fi
done
for tool in msiinfo unzip x86_64-w64-mingw32-strings; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed"
        exit $skipped
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
expect() {
    local what=$1 found=$2 wanted=$3
    if [ "$found" != "$wanted" ]; then
        echo "FAIL: $what is '$found', not '$wanted'"
        status=1
    fi
}

expect "the .deb's Version" "$(dpkg-deb -f "$deb" Version)" "$version"
dpkg-deb --fsys-tarfile "$deb" | tar -xf - -C "$work" ./usr/share/metainfo ./usr/share/man
expect "the metainfo's release" \
    "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$work"/usr/share/metainfo/*.xml)" "$version"
expect "the number of items in the release's description" \
    "$(sed -n '/<release /,/<\/release>/p' "$work"/usr/share/metainfo/*.xml | grep -o '<li>' | wc -l)" \
    "$(sed -n "/^$version\$/,/^[0-9]/p" "$(dirname "$0")/../../CHANGES" | grep -c '^- ')"
expect "the man page's footer" \
    "$(zcat "$work/usr/share/man/man1/tavimet.1.gz" | sed -n 's/^\.TH .*"Tavimet \([^"]*\)".*/\1/p')" \
    "$version"
expect "the installer's ProductVersion" \
    "$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^ProductVersion\t//p')" "$version"
unzip -p "$zip" "Tavimet-$version/Tavimet.exe" >"$work/Tavimet.exe"
x86_64-w64-mingw32-strings -el "$work/Tavimet.exe" >"$work/strings.txt"
x86_64-w64-mingw32-strings -el "$setup" >"$work/setup-strings.txt"
for key in FileVersion ProductVersion; do
    expect "the version block's $key" "$(grep -A1 -x "$key" "$work/strings.txt" | tail -n1)" \
        "$version.0"
    expect "the setup program's $key" "$(grep -A1 -x "$key" "$work/setup-strings.txt" | tail -n1)" \
        "$version.0"
done
expect "the first entry of CHANGES.txt" \
    "$(unzip -p "$zip" "Tavimet-$version/CHANGES.txt" | tr -d '\r' | grep -m1 -x '[0-9][0-9.]*')" "$version"
expect "the program's --version" "$("$program" --version)" "Tavimet $version"
(cd "$dist" && sha256sum --quiet -c SHA256SUMS) || { echo "FAIL: SHA256SUMS does not match"; status=1; }
expect "the files SHA256SUMS lists" "$(awk '{ print $2 }' "$dist/SHA256SUMS" | sort | tr '\n' ' ')" \
    "$(cd "$dist" && ls "$(basename "$setup")" "$(basename "$msi")" "$(basename "$zip")" \
        "$(basename "$deb")" | sort | tr '\n' ' ')"

[ "$status" = 0 ] && echo "PASS: version $version in every release file and in --version"
exit $status
