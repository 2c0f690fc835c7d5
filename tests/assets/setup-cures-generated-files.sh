#!/usr/bin/env bash
# The game names scripts/play.sh as the cure for a file it found missing or
# damaged; play.sh builds through scripts/setup.sh before it starts the
# game. Run on this working folder, setup.sh must make every damaged
# generated file again, whatever its time (a copy restored with old times
# looks just like this), never wait on a pipe, and leave the player's own
# files as they are. What the test damages is put back when it ends.
#   setup-cures-generated-files.sh <assetgen program>
# TOLVAR_BUILD_DIR names the build folder setup.sh builds.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
assetgen="$1"
cd "$root"
grep -q '^"$root/scripts/setup.sh"$' scripts/play.sh || { echo "FAIL: play.sh no longer builds through setup.sh"; exit 1; }

scratch="$(mktemp -d)"
mesh=Data/Mesh/Collector.x        # the mesh generator's
pipe=Data/Texture/bolt.png        # the effects generator's
folder=Data/Gui/Quendle/pane.png  # the skin generator's
gone=Data/Texture/myfont.xml      # the skin generator's
damaged=("$mesh" "$pipe" "$folder" "$gone")
own=Data/Mesh/players-own.x       # in a generated folder, but no generator's
for file in "${damaged[@]}"; do
  [ -f "$file" ] || { echo "FAIL: $file was not generated before the test"; exit 1; }
  mkdir -p "$scratch/saved/$(dirname "$file")"
  cp -p "$file" "$scratch/saved/$file"
done
put_back() {
  for file in "${damaged[@]}"; do
    if ! { [ -f "$file" ] && cmp -s "$file" "$scratch/saved/$file"; }; then
      rm -rf "$file"
      cp -p "$scratch/saved/$file" "$file"
    fi
  done
  rm -rf "$folder".not-a-file-* "$own"
  rm -rf "$scratch"
}
trap put_back EXIT

# The player's own files: configuration, savegame, user levels, whatever git
# tracks, and a file of theirs beside the generated meshes.
printf 'xof 0303txt 0032\n' > "$own"
touch -d 2000-01-01 "$own"
players_files() {
  {
    ls Data/config.xml Data/savegame.xml "$own" 2> /dev/null || true
    find Data/UserLevels -type f
    git ls-files Data 2> /dev/null || true
  } | sort -u
}
fingerprint() { players_files | while IFS= read -r f; do echo "$(sha256sum < "$f") $(stat -c %Y "$f") $f"; done; }
fingerprint > "$scratch/before"

truncate -s 10000 "$mesh"
touch -d 2000-01-01 "$mesh"
rm "$pipe"
mkfifo "$pipe"
rm "$folder"
mkdir "$folder"
touch "$folder/inside"
rm "$gone"

bash scripts/setup.sh > "$scratch/setup.log" 2>&1 || { tail -n 40 "$scratch/setup.log"; echo "FAIL: setup.sh failed"; exit 1; }

failed=0
"$assetgen" "$scratch/fresh" > /dev/null
if ! { [ -f "$mesh" ] && cmp -s "$scratch/fresh/$mesh" "$mesh"; }; then
  echo "FAIL: $mesh, cut short with an old time, is not as a fresh generation writes it"
  failed=1
fi
for file in "$pipe" "$folder" "$gone"; do
  if ! { [ -f "$file" ] && cmp -s "$scratch/saved/$file" "$file"; }; then
    echo "FAIL: $file is not made again"
    failed=1
  fi
done
# What stood in a generated file's place is told, not replaced in silence.
for file in "$pipe" "$folder"; do
  if ! grep -q "$file was" "$scratch/setup.log"; then
    echo "FAIL: the build does not say what stood at $file"
    failed=1
  fi
done
fingerprint > "$scratch/after"
if ! diff "$scratch/before" "$scratch/after"; then
  echo "FAIL: the player's own files changed"
  failed=1
fi
[ "$failed" -eq 0 ] || tail -n 40 "$scratch/setup.log"
exit "$failed"
