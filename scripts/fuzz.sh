#!/usr/bin/env bash
# Builds the fuzz targets for the readers of files that may come from
# outside (level files, the level catalogue, the savegame, the
# configuration, the language files, the skin file, the meshes, the images,
# the fonts) with libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs each for a
# bounded time. Exits non-zero when a target crashes; the input that did it
# lands in <build>/artifacts/<target>/.
#   TOLVAR_FUZZ_SECONDS  seconds per target (default 30)
#   TOLVAR_FUZZ_DIR      build folder (default build-fuzz in the repository)
#   TOLVAR_JOBS          parallel jobs for the build and the fuzzers (default: all cores)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${TOLVAR_FUZZ_SECONDS:-30}"
out="${TOLVAR_FUZZ_DIR:-$root/build-fuzz}"
targets=(level catalogue savegame config language skin editorlevel mesh image font)

cc="" cxx=""
for version in "" -14 -15 -16; do
  if command -v "clang++$version" > /dev/null && command -v "clang$version" > /dev/null; then
    cc="clang$version" cxx="clang++$version"; break
  fi
done
if [ -z "$cxx" ]; then
  echo "fuzz.sh: no clang++ found (scripts/setup.sh installs it)" >&2
  exit 1
fi

flags="-g -O1 -fsanitize=address,undefined -fno-sanitize-recover=undefined -fsanitize=fuzzer-no-link"
CC="$cc" CXX="$cxx" cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=None -DTOLVAR_FUZZ=ON \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" > /dev/null
cmake --build "$out" -j"${TOLVAR_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}" > "$out/build.log" 2>&1 || {
  tail -n 40 "$out/build.log" >&2
  echo "fuzz.sh: the fuzz targets did not build; see $out/build.log" >&2
  exit 1
}

jobs="${TOLVAR_JOBS:-$(nproc)}"

# The mesh check's seeds are the meshes the generator writes, which are
# never committed: the plain build makes them, as for the sanitized pass.
# The smaller ones hold every block the generator writes, and keep the
# inputs short enough to run many.
. "$root/scripts/plain-assets.sh"
plain_assets assetgen_run "$out/assets.log" fuzz.sh
mesh_seeds="$out/seeds/mesh"
rm -rf "$mesh_seeds"
mkdir -p "$mesh_seeds"
find "$root/Data/Mesh" -maxdepth 1 -type f -iname '*.x' -size -64k -exec cp {} "$mesh_seeds/" \;
# The image check's seeds are the generated images under 64 KiB, and a
# JPEG that the target itself has the engine write (no generator writes one).
image_seeds="$out/seeds/image"
rm -rf "$image_seeds"
mkdir -p "$image_seeds"
find "$root/Data" -type f -iname '*.png' -size -64k -exec cp {} "$image_seeds/" \;
TOLVAR_FUZZ_JPEG_SEED="$image_seeds/engine.jpg" "$out/tests/fuzz/fuzz_image" -runs=0 > /dev/null 2>&1 || {
  echo "fuzz.sh: the image target could not write its JPEG seed" >&2
  exit 1
}
# The font check's seeds: the two fonts the GUI generator writes, and the
# small hand-written ones.
plain_assets guigen_assets "$out/assets-gui.log" fuzz.sh
font_seeds="$out/seeds/font"
rm -rf "$font_seeds"
mkdir -p "$font_seeds"
cp "$root/Data/Texture/myfont.xml" "$root/Data/Gui/Quendle/quendle-font.xml" "$root/tests/fuzz/corpus/font/"* "$font_seeds/"

# One fuzzer is one process on one core: the targets run side by side, as
# many at a time as there are cores, each for its full time.
fuzz_one() {
  local target=$1
  local corpus="$out/corpus/$target" artifacts="$out/artifacts/$target"
  local seeds="$root/tests/fuzz/corpus/$target" dict="$root/tests/fuzz/xml.dict" max_len=16384 leaks=1
  if [ "$target" = mesh ]; then
    seeds="$mesh_seeds" dict="$root/tests/fuzz/x.dict" max_len=65536
  elif [ "$target" = image ]; then
    seeds="$image_seeds" dict="$root/tests/fuzz/image.dict" max_len=65536
  elif [ "$target" = font ]; then
    seeds="$font_seeds" dict="$root/tests/fuzz/font.dict" max_len=32768
  fi
  mkdir -p "$corpus" "$artifacts"
  # The first folder collects new inputs; the seeds stay as they are.
  ASAN_OPTIONS="detect_leaks=$leaks" "$out/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len="$max_len" -dict="$dict" -artifact_prefix="$artifacts/" \
    -print_final_stats=1 "$corpus" "$seeds" 2> "$out/$target.log"
}

echo "fuzz.sh: fuzzing ${#targets[@]} readers for $seconds s each, $jobs at a time"
declare -A running=()
status=0 failed=""
wait_one() {
  local pid target rc
  wait -n -p pid "${!running[@]}" && rc=0 || rc=$?
  target=${running[$pid]}
  unset "running[$pid]"
  if [ "$rc" -ne 0 ]; then
    tail -n 40 "$out/$target.log" >&2
    echo "fuzz.sh: the $target reader failed (exit $rc); see $out/$target.log and $out/artifacts/$target" >&2
    [ "$status" -ne 0 ] || status=$rc
    failed+=" $target"
  fi
}
for target in "${targets[@]}"; do
  while [ "${#running[@]}" -ge "$jobs" ]; do wait_one; done
  fuzz_one "$target" &
  running[$!]=$target
done
while [ "${#running[@]}" -gt 0 ]; do wait_one; done

for target in "${targets[@]}"; do
  echo "fuzz.sh: $target: $(grep -E "stat::number_of_executed_units|INFO: Done" "$out/$target.log" | tr '\n' ' ')"
done
if [ "$status" -ne 0 ]; then
  echo "fuzz.sh: failed:$failed" >&2
  exit "$status"
fi
