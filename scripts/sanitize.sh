#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan and runs the whole test suite there. Any sanitizer report ends
# the process that made it and so fails its test. Leaks that belong to the
# toolkit itself are listed in scripts/lsan-suppressions.txt.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$ROOT/scripts/packages.sh"

install_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
BUILD="$ROOT/build-asan"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTAVIMET_SANITIZE=ON -DTAVIMET_BUILD_BENCHMARKS=OFF
cmake --build "$BUILD" -j"$(nproc)"

# The toolkit's libraries have no frame pointers: the slow unwinder gives
# leak reports whole stacks, so that the suppressions can name the library.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:check_initialization_order=1:fast_unwind_on_malloc=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan-suppressions.txt:print_suppressions=0"
cd "$BUILD"
# The packaging tests check the release files, not this build: scripts/test.sh
# runs them.
ctest --output-on-failure --parallel 2 --timeout 600 --label-exclude packaging
