#!/usr/bin/env bash
# Builds fuzz targets for the readers of files that may come from outside
# (level files, the level catalogue, the savegame) with libFuzzer and
# AddressSanitizer, and runs each for a bounded time. Exits non-zero when a
# target crashes; the input that did it lands in <build>/artifacts/<target>/.
#   TOLVAR_FUZZ_SECONDS  seconds per target (default 60)
#   TOLVAR_FUZZ_DIR      build folder (default build-fuzz in the repository)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${TOLVAR_FUZZ_SECONDS:-60}"
out="${TOLVAR_FUZZ_DIR:-$root/build-fuzz}"

cxx=""
for candidate in clang++ clang++-14 clang++-15 clang++-16; do
  if command -v "$candidate" > /dev/null; then cxx="$candidate"; break; fi
done
if [ -z "$cxx" ]; then
  echo "fuzz.sh: no clang++ found (scripts/setup.sh installs it)" >&2
  exit 1
fi

mkdir -p "$out"
# The fuzz targets are CMake targets over the same library sources as the game.
cmake -S "$root" -B "$out/cmake" -DTOLVAR_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_C_COMPILER="${cxx/++/}" > "$out/configure.log"
cmake --build "$out/cmake" -j4 --target fuzz_level fuzz_catalogue fuzz_savegame > "$out/build.log" || {
  tail -n 40 "$out/build.log" >&2
  exit 1
}
for target in level catalogue savegame; do
  ln -sf "$out/cmake/tests/fuzz/fuzz_$target" "$out/fuzz_$target"
done

for target in level catalogue savegame; do
  corpus="$out/corpus/$target"
  artifacts="$out/artifacts/$target"
  mkdir -p "$corpus" "$artifacts"
  echo "fuzz.sh: fuzzing the $target reader for $seconds s"
  # The first folder collects new inputs; the checked-in seeds stay as they are.
  "$out/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -dict="$root/tests/fuzz/xml.dict" -artifact_prefix="$artifacts/" -print_final_stats=1 \
    "$corpus" "$root/tests/fuzz/corpus/$target" 2> "$out/$target.log" || {
      status=$?
      tail -n 40 "$out/$target.log" >&2
      echo "fuzz.sh: the $target reader failed (exit $status); see $out/$target.log and $artifacts" >&2
      exit "$status"
    }
  grep -E "stat::number_of_executed_units|INFO: Done" "$out/$target.log" | tr '\n' ' '; echo
done
