#!/usr/bin/env bash
# Run after a generator: every file it wrote (its manifest) must be named in
# the list the editor reads, or the editor would let an author's file take
# its place. A name missing there fails the build until it is added.
#   check-listed.sh <manifest> <list header>
set -euo pipefail
manifest="$1" list="$2"
listed="$(grep -o '"Data/[^"]*"' "$list" | tr -d '"')"
missing=0
while IFS= read -r line; do
  file="${line#*  }"
  if ! grep -qxF -- "$file" <<< "$listed"; then
    echo "$file is generated but not listed in $list: add it there, or the editor lets an author replace it" >&2
    missing=1
  fi
done < "$manifest"
exit "$missing"
