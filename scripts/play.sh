#!/usr/bin/env bash
# Installs, builds and starts the game from its working folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# The game names this script as the cure for a generated file it found
# missing or damaged: the build that setup.sh runs checks every generated
# file against what its generator last wrote and makes it again if it
# differs, whatever its time (see tools/check-generated.sh).
"$root/scripts/setup.sh"
cd "$root"
exec "${TOLVAR_BUILD_DIR:-$root/build}/Tolvarium" "$@"
