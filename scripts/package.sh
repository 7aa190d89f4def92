#!/usr/bin/env bash
# Builds the release files of the checked-out commit into dist/ (or DIST_DIR):
#   Tavimet-VERSION-x64-setup.exe    the Windows setup program (makensis)
#   Tavimet-VERSION-x64.msi          the Windows installer for silent and
#                                    managed installation (wixl)
#   Tavimet-VERSION-windows-x64.zip  the portable Windows program, in a
#                                    folder Tavimet-VERSION
#   tavimet_VERSION_amd64.deb        the Debian 12 package
#   SHA256SUMS
# Installs what is missing (as scripts/test.sh does), builds the Linux program
# in build-package/ and the Windows one in build-package-windows/ (the static
# toolkit as scripts/windows.sh finds or builds it), and checks the results:
# the version agrees everywhere (CHANGES names it first), lintian finds no
# error in the .deb, the AppStream metainfo and the desktop entry are valid.
#   package.sh [DIST_DIR]
#
# Timestamps come from the commit (SOURCE_DATE_EPOCH), so that the zip and the
# .deb built twice from one commit are the same bytes.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/packages.sh
source "$ROOT/scripts/packages.sh"
# shellcheck source=scripts/windows.sh
source "$ROOT/scripts/windows.sh"

DIST=$(realpath -m "${1:-$ROOT/dist}")
LINUX_BUILD=$ROOT/build-package
WINDOWS_BUILD=$ROOT/build-package-windows
ICON_SIZES=(16 22 24 32 48 64 128 256)

fail() {
    echo "package.sh: $*" >&2
    exit 1
}

project_version() {
    sed -n 's/^project(Tavimet VERSION \([0-9.]*\) .*/\1/p' "$ROOT/CMakeLists.txt"
}

# Files get the commit's time, owner root and the usual permissions.
normalise_tree() {
    local dir=$1
    find "$dir" -type d -exec chmod 0755 {} +
    find "$dir" -type f -exec chmod 0644 {} +
    find "$dir" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
}

# Text for Windows: CRLF line ends.
windows_text() {
    sed 's/\r$//; s/$/\r/' "$1" >"$2"
}

# The README as plain text, for Notepad: cmark-gfm's rendering (pictures
# replaced by their descriptions, links by their text), each heading
# underlined.
plain_readme() {
    local markdown=$1
    cmark-gfm -t plaintext -e table --width 100 "$markdown" |
        awk -v headings="$(awk '/^```/ { code = !code } !code && /^#+ / {
                level = index($0, " ") - 1; sub(/^#+ /, ""); gsub(/`/, ""); print level " " $0 }' \
            "$markdown")" '
            BEGIN {
                n = split(headings, lines, "\n")
                for (i = 1; i <= n; ++i) {
                    text = substr(lines[i], index(lines[i], " ") + 1)
                    rule[text] = substr(lines[i], 1, 1) == "1" ? "=" : "-"
                }
            }
            { print }
            previous == "" && ($0 in rule) {
                line = $0
                gsub(/./, rule[$0], line)
                print line
            }
            { previous = $0 }'
}

# The AppStream description of the version's entry in CHANGES: its items as
# a list.
release_description() {
    local version=$1
    awk -v version="$version" '
        /^[0-9]+\.[0-9]+\.[0-9]+$/ { inside = $0 == version; next }
        !inside { next }
        /^- / { if (item != "") items[++n] = item; item = substr($0, 3); next }
        /^  / { sub(/^ +/, ""); item = item " " $0 }
        END {
            if (item != "") items[++n] = item
            printf "<description><ul>"
            for (i = 1; i <= n; ++i) {
                gsub(/&/, "\\&amp;", items[i]); gsub(/</, "\\&lt;", items[i]); gsub(/>/, "\\&gt;", items[i])
                printf "<li>%s</li>", items[i]
            }
            printf "</ul></description>"
        }' "$ROOT/CHANGES"
}

build_linux() {
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    # Debian's hardening and optimisation flags, as a Debian build has them.
    # The About dialog's build date is the commit's (SOURCE_DATE_EPOCH), so
    # the warning about __DATE__ is left out.
    cmake -S "$ROOT" -B "$LINUX_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS |
            sed 's/-Wdate-time//')" \
        -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
        -DCMAKE_INSTALL_PREFIX=/usr -DTAVIMET_INSTALLED_COPY=ON \
        -DTAVIMET_BUILD_TESTS=OFF -DTAVIMET_BUILD_BENCHMARKS=OFF >&2
    cmake --build "$LINUX_BUILD" --parallel 2 --target Tavimet >&2
}

build_windows() {
    local qt
    if ! qt=$(windows_qt_prefix); then
        build_windows_qt
        qt=$WINDOWS_QT_CACHE
    fi
    build_windows_program "$WINDOWS_BUILD" "$qt" >/dev/null
}

# The files of the zip and the installers, in $1.
WINDOWS_FILES=(Tavimet.exe README.txt CHANGES.txt LICENSE.txt THIRD-PARTY-NOTICES.txt)
stage_windows_files() {
    local dir=$1
    mkdir -p "$dir"
    cp "$WINDOWS_BUILD/Tavimet.exe" "$dir/Tavimet.exe"
    plain_readme "$ROOT/README.md" >"$dir/README.md.txt"
    windows_text "$dir/README.md.txt" "$dir/README.txt"
    rm "$dir/README.md.txt"
    windows_text "$ROOT/CHANGES" "$dir/CHANGES.txt"
    windows_text "$ROOT/LICENSE" "$dir/LICENSE.txt"
    windows_text "$ROOT/THIRD-PARTY-NOTICES.txt" "$dir/THIRD-PARTY-NOTICES.txt"
    normalise_tree "$dir"
}

# make_zip FILES_DIR ZIP: the files in a folder named as FILES_DIR is.
make_zip() {
    local files=$1 zip=$2 top name
    top=$(basename "$files")
    local entries=("$top/")
    for name in "${WINDOWS_FILES[@]}"; do
        entries+=("$top/$name")
    done
    rm -f "$zip"
    # -X: no owner or extra time fields; the names in a fixed order; times as
    # UTC, the form a zip file stores them in.
    (cd "$(dirname "$files")" && TZ=UTC zip -X -9 -q "$zip" "${entries[@]}")
}

# The package's tree in $1, from CMake's installation into /usr.
stage_deb_files() {
    local root=$1 version=$2 date
    rm -rf "$root"
    DESTDIR=$root cmake --install "$LINUX_BUILD" >/dev/null
    local usr=$root/usr
    # The command as Debian users type it; documents under the package's name.
    mv "$usr/bin/Tavimet" "$usr/bin/tavimet"
    mv "$usr/share/doc/Tavimet" "$usr/share/doc/tavimet"
    strip --strip-unneeded --remove-section=.comment --remove-section=.note "$usr/bin/tavimet"
    sed -i 's/^Exec=Tavimet$/Exec=tavimet/' "$usr/share/applications/tavimet.desktop"
    grep -qx 'Exec=tavimet' "$usr/share/applications/tavimet.desktop" ||
        fail "the desktop entry's command was not found"

    local size
    for size in "${ICON_SIZES[@]}"; do
        mkdir -p "$usr/share/icons/hicolor/${size}x$size/apps"
        convert "$ROOT/resources/linux/tavimet.png" -resize "${size}x$size" -strip \
            -define png:exclude-chunks=date,time \
            "$usr/share/icons/hicolor/${size}x$size/apps/tavimet.png"
    done

    date=$(date -u -d "@$SOURCE_DATE_EPOCH" +%Y-%m-%d)
    mkdir -p "$usr/share/metainfo" "$usr/share/man/man1"
    local metainfo description
    metainfo=$(sed "s/@VERSION@/$version/; s/@DATE@/$date/" "$ROOT/resources/linux/tavimet.metainfo.xml")
    description=$(release_description "$version")
    # Quoted, so that nothing in the text counts as a pattern.
    printf '%s\n' "${metainfo//@DESCRIPTION@/"$description"}" \
        >"$usr/share/metainfo/io.github.tavimet.tavimet.metainfo.xml"
    sed "s/@VERSION@/$version/" "$ROOT/resources/linux/tavimet.1" |
        gzip -9n >"$usr/share/man/man1/tavimet.1.gz"
    cp "$ROOT/resources/linux/copyright" "$usr/share/doc/tavimet/copyright"
    gzip -9n <"$ROOT/resources/linux/changelog" >"$usr/share/doc/tavimet/changelog.gz"
    normalise_tree "$root"
    chmod 0755 "$usr/bin/tavimet"
}

# The control file, with the dependencies dpkg-shlibdeps computes. The
# toolkit's translations, which the program loads for its dialogs, are
# recommended (apt installs them by default; without them the toolkit's texts
# stay English).
write_deb_control() {
    local root=$1 version=$2 work depends installed
    work=$(mktemp -d)
    mkdir -p "$work/debian"
    printf 'Source: tavimet\n\nPackage: tavimet\nArchitecture: amd64\n' >"$work/debian/control"
    depends=$(cd "$work" && dpkg-shlibdeps -O "$root/usr/bin/tavimet" 2>/dev/null |
        sed -n 's/^shlibs:Depends=//p')
    rm -rf "$work"
    [ -n "$depends" ] || fail "dpkg-shlibdeps found no dependencies"
    installed=$(du -k -s --apparent-size "$root/usr" | cut -f1)
    mkdir -p "$root/DEBIAN"
    cat >"$root/DEBIAN/control" <<EOF
Package: tavimet
Version: $version
Architecture: amd64
Maintainer: The Tavimet developers <tavimet@example.org>
Installed-Size: $installed
Depends: $depends
Recommends: qttranslations5-l10n
Section: utils
Priority: optional
Description: on-screen ruler for the desktop
 Tavimet shows a frameless, translucent ruler window that lies over anything
 on the screen and measures it in hundreds of pixels, centimetres or inches.
 An indicator follows the pointer; a marker measures between two points; the
 reading can be copied with its unit, and each screen can be calibrated to
 measure real objects.
EOF
    (cd "$root" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) \
        >"$root/DEBIAN/md5sums"
    chmod 0644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"
    touch -d "@$SOURCE_DATE_EPOCH" "$root/DEBIAN" "$root/DEBIAN/control" "$root/DEBIAN/md5sums"
}

check_deb() {
    local deb=$1 root=$2
    appstreamcli validate --no-net --pedantic \
        "$root"/usr/share/metainfo/*.metainfo.xml >&2 || fail "the AppStream metainfo is not valid"
    desktop-file-validate "$root/usr/share/applications/tavimet.desktop" >&2 ||
        fail "the desktop entry is not valid"
    local report
    report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v "^running with root privileges" || true)
    [ -z "$report" ] || echo "$report" >&2
    if grep -q '^E: ' <<<"$report"; then
        fail "lintian reports errors"
    fi
}

# The version in the changelog, the version block and the program's own
# --version all say what project() says.
check_versions() {
    local version=$1 changelog exe_version
    changelog=$(sed -n '1s/^tavimet (\([^)]*\)).*/\1/p' "$ROOT/resources/linux/changelog")
    [ "$changelog" = "$version" ] ||
        fail "resources/linux/changelog begins with $changelog, not $version"
    [ "$(grep -m1 -x '[0-9]*\.[0-9]*\.[0-9]*' "$ROOT/CHANGES")" = "$version" ] ||
        fail "CHANGES does not begin with an entry for $version"
    [ "$("$LINUX_BUILD/Tavimet" --version)" = "Tavimet $version" ] ||
        fail "the Linux program does not say Tavimet $version"
    exe_version=$(x86_64-w64-mingw32-strings -el "$WINDOWS_BUILD/Tavimet.exe" |
        grep -A1 -x ProductVersion | tail -n1)
    [ "$exe_version" = "$version.0" ] ||
        fail "the version block says $exe_version, not $version.0"
}

package_main() {
    install_packages "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
    local version work
    version=$(project_version)
    [ -n "$version" ] || fail "no version in CMakeLists.txt's project()"
    if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
        SOURCE_DATE_EPOCH=$(git -C "$ROOT" log -1 --format=%ct 2>/dev/null) ||
            fail "not a git checkout: set SOURCE_DATE_EPOCH"
    fi
    export SOURCE_DATE_EPOCH
    if [ -n "$(git -C "$ROOT" status --porcelain 2>/dev/null)" ]; then
        echo "package.sh: warning: the checkout has uncommitted changes; the files are" \
            "dated by the last commit but are not what it holds" >&2
    fi
    umask 022

    build_linux
    build_windows
    check_versions "$version"

    work=$(mktemp -d "${TMPDIR:-/tmp}/tavimet-package.XXXXXX")
    # shellcheck disable=SC2064
    trap "rm -rf '$work'" EXIT
    mkdir -p "$DIST"
    rm -f "$DIST"/Tavimet-*.msi "$DIST"/Tavimet-*.exe "$DIST"/Tavimet-*.zip "$DIST"/tavimet_*.deb \
        "$DIST/SHA256SUMS"

    local files=$work/windows/Tavimet-$version
    stage_windows_files "$files"
    make_zip "$files" "$DIST/Tavimet-$version-windows-x64.zip"
    bash "$ROOT/scripts/make-msi.sh" "$files" "$version" "$DIST/Tavimet-$version-x64.msi"
    bash "$ROOT/scripts/make-setup.sh" "$files" "$version" "$DIST/Tavimet-$version-x64-setup.exe"

    stage_deb_files "$work/deb" "$version"
    write_deb_control "$work/deb" "$version"
    dpkg-deb --root-owner-group -Zxz --build "$work/deb" "$DIST/tavimet_${version}_amd64.deb" >&2
    check_deb "$DIST/tavimet_${version}_amd64.deb" "$work/deb"

    (cd "$DIST" && sha256sum "Tavimet-$version-x64-setup.exe" "Tavimet-$version-x64.msi" \
        "Tavimet-$version-windows-x64.zip" "tavimet_${version}_amd64.deb" >SHA256SUMS)
    echo "Release files of Tavimet $version in $DIST:"
    (cd "$DIST" && ls -l Tavimet-* tavimet_* SHA256SUMS)
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    package_main "$@"
fi
