#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them: the ruler's painting on the
# offscreen platform, a save of the settings file, a pointer movement, the
# measuring layer and the start-up on private Xvfb servers.
#   bench.sh [build-dir] [QtTest options for bench_ruler...]
# STARTUP_RUNS sets how many times each program is started (default 7).
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$ROOT/scripts/packages.sh"

dir=${1:-$ROOT/build}
shift || true
install_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVIMET_BUILD_BENCHMARKS=ON
cmake --build "$dir" --target bench_ruler bench_pointer bench_floor bench_startup bench_settingsfile \
    bench_snap bench_loupe bench_measure Tavimet
xvfb=$ROOT/scripts/xvfb-run-test.sh

echo "== Painting, offscreen"
QT_QPA_PLATFORM=offscreen QT_FONT_DPI=96 "$dir/bench/bench_ruler" "$@"

echo "== Saving the settings file, usual against hostile files"
"$dir/bench/bench_settingsfile"

echo "== Pointer movement, X11"
QT_QPA_PLATFORM=xcb bash "$xvfb" --size 3840x1080 -- "$dir/bench/bench_pointer"

echo "== Snapping to edges, X11"
QT_QPA_PLATFORM=xcb bash "$xvfb" --size 3840x1080 -- "$dir/bench/bench_snap"
echo "== Loupe, X11"
QT_QPA_PLATFORM=xcb bash "$xvfb" -- "$dir/bench/bench_loupe"

echo "== Measuring layer, X11"
QT_QPA_PLATFORM=xcb bash "$xvfb" -- "$dir/bench/bench_measure" open
QT_QPA_PLATFORM=xcb bash "$xvfb" -- "$dir/bench/bench_measure" memory
QT_QPA_PLATFORM=xcb bash "$xvfb" --size 3840x2160 -- "$dir/bench/bench_measure" move

echo "== Start-up, X11"
# The program runs from a directory of its own, with no settings file, and in
# the environment a user starts it from: nothing chosen for it.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$dir/Tavimet" "$work/"
unset QT_XCB_GL_INTEGRATION QT_QPA_PLATFORM QT_FONT_DPI
bash "$xvfb" -- "$dir/bench/bench_startup" --runs "${STARTUP_RUNS:-7}" \
    floor="$dir/bench/bench_floor" QT_XCB_GL_INTEGRATION=none -- Tavimet="$work/Tavimet"
