#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them on the offscreen platform.
#   bench.sh [build-dir] [QtTest options...]
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$ROOT/scripts/packages.sh"

dir=${1:-$ROOT/build}
shift || true
install_packages "${BUILD_PACKAGES[@]}"
cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVIMET_BUILD_BENCHMARKS=ON
cmake --build "$dir" --target bench_ruler
QT_QPA_PLATFORM=offscreen QT_FONT_DPI=96 "$dir/bench/bench_ruler" "$@"
