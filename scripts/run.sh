#!/usr/bin/env bash
# Installs what is missing, builds a Release build and starts the ruler.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$ROOT/scripts/packages.sh"

install_packages "${BUILD_PACKAGES[@]}"
build_tavimet "$ROOT/build"
exec "$ROOT/build/Tavimet" "$@"
