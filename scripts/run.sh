#!/usr/bin/env bash
# Installs what is missing, builds the program (a Release build, and only the
# program: not the tests and benchmarks of the same build folder) and starts
# the ruler with the arguments given.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$ROOT/scripts/packages.sh"

install_packages "${BUILD_PACKAGES[@]}"
build_tavimet "$ROOT/build" --target Tavimet
exec "$ROOT/build/Tavimet" "$@"
