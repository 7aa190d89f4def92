#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; ends with CTest's summary.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$ROOT/scripts/packages.sh"

install_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
install_packages "${WINDOWS_CHECK_PACKAGES[@]}" ||
    echo "Windows cross-check packages could not be installed; those checks will be skipped."
build_tavimet "$ROOT/build"
cd "$ROOT/build"
ctest --output-on-failure --parallel 2
