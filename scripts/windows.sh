#!/usr/bin/env bash
# Builds the Windows program: one self-contained Tavimet.exe (the toolkit and
# the C and C++ runtimes linked in), cross-compiled on Debian 12 with
# mingw-w64, and prints its path.
#   windows.sh [build-dir]          (default: build-windows/)
#
# The static Qt 5.15 for x86_64-w64-mingw32 it links against is
#   - $TAVIMET_WINDOWS_QT, where that names an existing toolkit prefix;
#   - else the one cached in ~/.cache/tavimet/qt5-mingw-static;
#   - else built once into that cache from Debian's own qtbase source package
#     (about 40 minutes on 2 cores; some 100 MB installed).
#
# Sourced (by test.sh) it only defines its functions.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/packages.sh
source "$ROOT/scripts/packages.sh"

WINDOWS_QT_CACHE=$HOME/.cache/tavimet/qt5-mingw-static
WINDOWS_TOOLCHAIN=$ROOT/cmake/mingw-w64-x86_64.cmake
WINDOWS_QT_SOURCE_PACKAGE=qtbase-opensource-src
# Static, without OpenGL, D-Bus or ICU, with the bundled third-party
# libraries. Debian's source leaves out the tablet header the Windows platform
# plug-in needs for tablet events, which a ruler does without.
WINDOWS_QT_CONFIGURE_OPTIONS=(-xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32-
    -static -static-runtime -release -opensource -confirm-license -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -no-feature-tabletevent -no-sql-sqlite -no-sql-odbc -qt-zlib
    -qt-libpng -qt-libjpeg -qt-pcre -qt-freetype -qt-harfbuzz -no-feature-network
    -no-feature-sql -no-feature-testlib -no-feature-xml -no-feature-concurrent)

# True when the folder holds a toolkit that CMake can use.
is_windows_qt() {
    [ -n "$1" ] && [ -f "$1/lib/cmake/Qt5/Qt5Config.cmake" ]
}

# Prints the toolkit prefix at hand ($TAVIMET_WINDOWS_QT, else the cache);
# fails when there is none.
windows_qt_prefix() {
    if is_windows_qt "${TAVIMET_WINDOWS_QT:-}"; then
        echo "$TAVIMET_WINDOWS_QT"
    elif is_windows_qt "$WINDOWS_QT_CACHE"; then
        echo "$WINDOWS_QT_CACHE"
    else
        return 1
    fi
}

# Adds a source entry for the system's own suite, in a file of its own, when
# apt knows no source package index yet. It names the same archive, signed by
# the same key, as the system's own entry for the suite.
ensure_deb_src() {
    if [ -n "$(apt-get indextargets 'Created-By: Sources')" ]; then
        return 0
    fi
    local codename uri signed_by
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    uri=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' |
        awk -v suite="$codename" '$2 == suite && $3 == "main" { print $1; exit }')
    if [ -z "$uri" ]; then
        echo "No package source for $codename main to take the source package from." >&2
        return 1
    fi
    uri=${uri%/}
    signed_by=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
        awk -v uris="URIs: $uri" 'BEGIN { RS = "" } index($0 "\n", uris "\n") &&
            match($0, /Signed-By: [^\n]*/) { print substr($0, RSTART + 11, RLENGTH - 11); exit }')
    {
        echo "Types: deb-src"
        echo "URIs: $uri"
        echo "Suites: $codename"
        echo "Components: main"
        [ -z "$signed_by" ] || echo "Signed-By: $signed_by"
    } >/etc/apt/sources.list.d/tavimet-deb-src.sources
    apt-get update -qq
}

# Builds the static toolkit from Debian's source package in a fresh folder and
# installs it once into the cache.
build_windows_qt() {
    install_packages "${WINDOWS_TOOLKIT_PACKAGES[@]}"
    ensure_deb_src
    local work source staging
    work=$(mktemp -d "${TMPDIR:-/tmp}/tavimet-qt.XXXXXX")
    # apt fetches the source as its own unprivileged user.
    chmod 755 "$work"
    # shellcheck disable=SC2064
    trap "rm -rf '$work'" EXIT
    (cd "$work" && apt-get source -qq "$WINDOWS_QT_SOURCE_PACKAGE") >&2
    source=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qtbase-*' | head -n1)
    mkdir "$work/build"
    echo "Building the static Windows toolkit (about 40 minutes on 2 cores)..." >&2
    (cd "$work/build" &&
        "$source/configure" -prefix "$WINDOWS_QT_CACHE" "${WINDOWS_QT_CONFIGURE_OPTIONS[@]}" &&
        make -j"$(nproc)" &&
        make install INSTALL_ROOT="$work/install") >&2
    # Moved into place only once it is whole.
    staging=$work/install$WINDOWS_QT_CACHE
    mkdir -p "$(dirname "$WINDOWS_QT_CACHE")"
    rm -rf "$WINDOWS_QT_CACHE"
    mv "$staging" "$WINDOWS_QT_CACHE"
    rm -rf "$work"
    trap - EXIT
}

# Cross-builds the program against the toolkit; prints the executable's path.
#   build_windows_program BUILD_DIR QT_PREFIX
build_windows_program() {
    local dir=$1 qt=$2
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$WINDOWS_TOOLCHAIN" -DCMAKE_PREFIX_PATH="$qt" \
        -DTAVIMET_BUILD_TESTS=OFF -DTAVIMET_BUILD_BENCHMARKS=OFF >&2
    cmake --build "$dir" --parallel >&2
    echo "$dir/Tavimet.exe"
}

windows_main() {
    set -euo pipefail
    local dir=${1:-$ROOT/build-windows} qt
    install_packages "${BUILD_PACKAGES[@]}" "${WINDOWS_CHECK_PACKAGES[@]}"
    if ! qt=$(windows_qt_prefix); then
        build_windows_qt
        qt=$WINDOWS_QT_CACHE
    fi
    build_windows_program "$dir" "$qt"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    windows_main "$@"
fi
