#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; ends with CTest's summary.
# Where the static Windows toolkit is at hand (cached, or named by
# TAVIMET_WINDOWS_QT), it also builds Tavimet.exe and the windows-labelled
# tests run it under Wine; otherwise they are reported as skipped.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$ROOT/scripts/packages.sh"
source "$ROOT/scripts/windows.sh"

install_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
windows_packages=1
install_packages "${WINDOWS_CHECK_PACKAGES[@]}" || {
    windows_packages=0
    echo "Windows cross-check packages could not be installed; those checks will be skipped."
}

windows_exe=
if [ "$windows_packages" = 1 ] && qt=$(windows_qt_prefix); then
    windows_exe=$(build_windows_program "$ROOT/build-windows" "$qt")
else
    echo "No static Windows toolkit at hand: the windows tests will be skipped" \
        "(bash scripts/windows.sh builds it once)."
fi
build_tavimet "$ROOT/build" -DTAVIMET_WINDOWS_EXE="$windows_exe"
cd "$ROOT/build"
ctest --output-on-failure --parallel 2
