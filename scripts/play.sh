#!/usr/bin/env bash
# Installs, builds and starts the game from its working folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
cd "$root"
exec "${TOLVAR_BUILD_DIR:-$root/build}/Tolvarium" "$@"
