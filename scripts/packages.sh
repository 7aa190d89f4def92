# Package lists and an installer that only asks apt for what is missing.
# Sourced by run.sh and test.sh.

# The Linguist tools make the translations (lrelease) and update them from the
# sources (lupdate); the toolkit's own translations are loaded by the Linux
# program and built into the Windows one.
BUILD_PACKAGES=(g++ cmake ninja-build qtbase5-dev qtbase5-dev-tools qt5-image-formats-plugins
    fonts-dejavu-core qttools5-dev qttools5-dev-tools qttranslations5-l10n)
# Text recognition with its German data reads the German menu and settings
# dialog off the screen.
TEST_PACKAGES=(xvfb xauth xdotool x11-utils x11-apps imagemagick openbox trayer xsettingsd xclip
    xcompmgr desktop-file-utils tesseract-ocr tesseract-ocr-deu)
# The README's pictures: the program under a private server with a
# compositing manager, over a page that Chromium renders.
SCREENSHOT_PACKAGES=(xvfb xauth xdotool imagemagick xcompmgr chromium fonts-dejavu-core)
# The benchmarks on X11: a private server, and the X damage extension with
# which the start-up benchmark sees a program's first frame.
BENCH_PACKAGES=(xvfb xauth libxcb-damage0-dev)
# The Windows program and its checks: the cross compilers, Wine with its own
# fonts (Tahoma stands in for Windows' dialog font), and text recognition to
# read the program's menu off the screen, in English and German. Large; the
# tests skip the Windows checks where these cannot be had.
WINDOWS_CHECK_PACKAGES=(g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 wine wine64 fonts-wine
    tesseract-ocr tesseract-ocr-eng tesseract-ocr-deu)
# Building the static Windows toolkit from Debian's source package.
WINDOWS_TOOLKIT_PACKAGES=(dpkg-dev make perl python3 g++ g++-mingw-w64-x86-64
    binutils-mingw-w64-x86-64)

# The release files (scripts/package.sh): the Windows cross compilers, the
# installer's and the package's tools and checks, and a Debian root for the
# package's test.
PACKAGE_PACKAGES=(g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 wixl msitools nsis cmark-gfm
    lintian appstream desktop-file-utils dpkg-dev zip unzip imagemagick debootstrap)

missing_packages() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' ||
            echo "$package"
    done
}

apt_updated=0
install_packages() {
    local missing
    missing=$(missing_packages "$@")
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" != 0 ]; then
        echo "Missing packages (run as root to install them):" $missing >&2
        return 1
    fi
    if [ "$apt_updated" = 0 ]; then
        apt-get update -qq && apt_updated=1
    fi
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
}

# Configures BUILD_DIR with the CMake options given and builds it, or only
# the named target.
#   build_tavimet BUILD_DIR [CMake options...] [--target TARGET]
build_tavimet() {
    local dir=$1 options=() target=()
    shift
    while [ $# -gt 0 ]; do
        if [ "$1" = --target ]; then
            target=(--target "$2")
            shift 2
        else
            options+=("$1")
            shift
        fi
    done
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${options[@]}"
    cmake --build "$dir" --parallel "${target[@]}"
}
