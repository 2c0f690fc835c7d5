#!/usr/bin/env bash
# Installs, builds and runs every test: the plain build, the sanitized
# headless pass and the fuzz run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
cd "${TOLVAR_BUILD_DIR:-$root/build}"
ctest --output-on-failure -j"$(nproc)" --timeout 600
# The headless tests again, built with the address and undefined-behaviour
# sanitizers and leak checks on.
"$root/scripts/sanitize.sh"
if [ -x "$root/scripts/fuzz.sh" ]; then
  "$root/scripts/fuzz.sh"
fi
