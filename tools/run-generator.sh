#!/usr/bin/env bash
# Runs a generator in a scratch folder of its own, then puts each file it
# wrote in its place under the working folder, unless the very same bytes
# are there already (an unchanged asset keeps its time), and lists what it
# wrote with checksums in the manifest that check-generated.sh verifies.
# Only the generator's own files are written: nothing else in Data/ is
# touched.
#   run-generator.sh <working folder> <scratch folder> <manifest> <program> [args...]
# The program runs in the scratch folder (created empty beforehand, with any
# folders the program expects) and writes paths relative to it (Data/...).
set -euo pipefail
root="$1" scratch="$2" manifest="$3"
shift 3
(cd "$scratch" && "$@")

# Sets aside a folder standing at $1 (with what it holds), or removes
# anything else there that is no regular file: writing into a named pipe
# would wait for a reader for ever. Says so when it does either.
clear_place() {
  if [ -d "$1" ] && [ ! -L "$1" ]; then
    local aside
    aside="$1.not-a-file-$(date +%Y%m%d-%H%M%S)"
    mv "$1" "$aside"
    echo "run-generator: $1 was a folder: set aside as $aside" >&2
  elif [ -L "$1" ]; then
    rm -f "$1"
  elif [ -e "$1" ] && [ ! -f "$1" ]; then
    rm -f "$1"
    echo "run-generator: $1 was no regular file (a named pipe or a device): replaced" >&2
  fi
}

cd "$scratch"
listed="$manifest.new"
clear_place "$listed"
: > "$listed"
while IFS= read -r -d '' file; do
  target="$root/$file"
  if [ -f "$target" ] && [ ! -L "$target" ] && cmp -s "$file" "$target"; then
    :
  else
    # Whatever stands where the file belongs goes: a link or a pipe is only
    # a name, a folder is set aside rather than deleted with what it holds.
    clear_place "$target"
    mkdir -p "$(dirname "$target")"
    # Written beside and renamed over, so a reader never sees half a file;
    # the name beside is cleared the same way (cp would write into a pipe,
    # or into a folder, standing there).
    clear_place "$target.generating"
    cp "$file" "$target.generating"
    mv -f "$target.generating" "$target"
  fi
  sha256sum "$file" >> "$listed"
done < <(find . -type f -printf '%P\0' | sort -z)
mv -f "$listed" "$manifest"
cd /
rm -rf "$scratch"
