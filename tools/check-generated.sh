#!/usr/bin/env bash
# Run on every build before a generator's own step: when a file that the
# generator's last run listed in its manifest is missing, is not a regular
# file or no longer holds the bytes it wrote, whatever its time (a damaged
# disk, a copy restored with old times), touches <mark>, on which the
# generator's step depends, so the step runs again and writes the file anew.
#   check-generated.sh <working folder> <manifest> <mark>
# No manifest yet (a build folder from before manifests) counts as damage.
set -euo pipefail
root="$1" manifest="$2" mark="$3"
# The generator's step depends on the mark: a build folder that lost it
# (cleaned) must still build.
[ -e "$mark" ] || touch "$mark"
if [ ! -f "$manifest" ]; then
  touch "$mark"
  exit 0
fi

damaged() {
  echo "$1 is missing or not as generated: generating it again"
  touch "$mark"
  exit 0
}
# Every listed file must be a regular file before a byte is read: reading a
# named pipe would wait for ever.
while IFS= read -r line; do
  file="${line#*  }"
  if [ ! -f "$root/$file" ] || [ -L "$root/$file" ]; then
    damaged "$file"
  fi
done < "$manifest"
if ! failed="$(cd "$root" && sha256sum --check --quiet "$manifest" 2> /dev/null)"; then
  damaged "$(printf '%s\n' "$failed" | head -n 1 | sed 's/: FAILED.*//')"
fi
