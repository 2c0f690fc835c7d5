#!/usr/bin/env bash
# Installs, builds and starts the game from its working folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# The build makes the meshes again only when their generator changes. The
# game names this script as the cure for a mesh it found missing or
# damaged, so a mesh changed or removed since the generator last ran (the
# folder's own time tells a removal) makes it run again.
stamp="$root/Data/Mesh/.assetgen-stamp"
if [ -e "$stamp" ] && [ -n "$(find "$root/Data/Mesh" -newer "$stamp" -print -quit)" ]; then
  rm -f "$stamp"
fi
"$root/scripts/setup.sh"
cd "$root"
exec "${TOLVAR_BUILD_DIR:-$root/build}/Tolvarium" "$@"
