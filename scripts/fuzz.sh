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

sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
flags=(-std=c++17 -g -O1 $sanitize -I"$root" -I"$root/game" -isystem /usr/include/irrlicht -w)
common=(game/level/LevelFile.cpp format/NumberText.cpp format/XmlLoad.cpp platform/RegularFile.cpp format/ToyKinds.cpp game/app/LogSink.cpp game/level/UserProgress.cpp
        extensions/EngineHandles.cpp platform/AtomicFile.cpp platform/FileList.cpp)

mkdir -p "$out/obj"
objects=()
for src in "${common[@]}"; do
  obj="$out/obj/$(echo "$src" | tr / _).o"
  "$cxx" "${flags[@]}" -fsanitize=fuzzer-no-link -c "$root/$src" -o "$obj"
  objects+=("$obj")
done

for target in level catalogue savegame; do
  name="Fuzz$(tr '[:lower:]' '[:upper:]' <<< "${target:0:1}")${target:1}"
  "$cxx" "${flags[@]}" -fsanitize=fuzzer "$root/tests/fuzz/$name.cpp" "${objects[@]}" -ltinyxml \
    -o "$out/fuzz_$target"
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
