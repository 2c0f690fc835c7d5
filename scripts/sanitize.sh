#!/usr/bin/env bash
# Builds the game, the editor and their tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of their own and runs every
# headless test there with leak checks on. Any report fails the run: an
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

launcher=()
if command -v ccache > /dev/null; then
  # Paths relative to the checkout, so another clone reuses the objects.
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=None "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" > /dev/null

# The asset generators run during the build, sanitized like the rest; only
# their leaks at exit are let pass (they are short-lived programs).
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  cmake --build "$out" -j"${TOLVAR_JOBS:-$(nproc)}" > "$out/build.log" 2>&1 || {
    tail -n 60 "$out/build.log" >&2
    echo "sanitize.sh: the sanitized build failed; see $out/build.log" >&2
    exit 1
  }

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_init_order=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$out"
ctest --output-on-failure -j"${TOLVAR_JOBS:-$(nproc)}" --timeout 900 -LE display
