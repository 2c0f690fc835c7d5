#!/usr/bin/env bash
# Builds every headless test with AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of their own and runs them
# there with leak checks on. Any report fails the run: an
# undefined-behaviour report stops the process like a memory error does.
# The display tests stay with the plain build: the software GL driver is
# slow enough without the sanitizers.
#   TOLVAR_SANITIZE_DIR  build folder (default build-asan in the repository)
#   TOLVAR_JOBS          parallel jobs for the build and the tests (default: all cores)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${TOLVAR_SANITIZE_DIR:-$root/build-asan}"
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
flags="-g -O1 -fno-omit-frame-pointer $sanitizers"

jobs="${TOLVAR_JOBS:-$(nproc)}"

launcher=()
if command -v ccache > /dev/null; then
  # Paths relative to the checkout, so another clone reuses the objects.
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# Data/ comes from the plain build's generators (the same programs give the
# same files): this build leaves the generators out and builds only what the
# headless tests run. A generator that a test runs (the mesh generator's
# determinism test) is built and run here sanitized.
cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=None "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -DTOLVAR_RUN_GENERATORS=OFF > /dev/null

. "$root/scripts/plain-assets.sh"
plain_assets tolvar_assets "$out/assets.log" sanitize.sh

cmake --build "$out" -j"$jobs" --target tolvar_headless_tests > "$out/build.log" 2>&1 || {
    tail -n 60 "$out/build.log" >&2
    echo "sanitize.sh: the sanitized build failed; see $out/build.log" >&2
    exit 1
  }

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_init_order=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$out"
ctest --output-on-failure -j"$jobs" --timeout 900 -LE display
