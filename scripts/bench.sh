#!/usr/bin/env bash
# Prints the benchmark's tables: the headless parts, then the OpenGL window
# under a private Xvfb server. Pass --quick for the short form CI runs.
# Builds the benchmark first when the build folder has none.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TOLVAR_BUILD_DIR:-$root/build}"
cd "$root"
if [ ! -x "$build/tools/bench/bench" ]; then
  cmake --build "$build" -j4 --target bench > /dev/null
fi
echo "# Tolvarium benchmark ($(date -u '+%Y-%m-%d %H:%M UTC'), $(git -C "$root" rev-parse --short HEAD 2> /dev/null || echo unknown))"
"$build/tools/bench/bench" "$@"
"$root/tests/with-xvfb.sh" "$build/tools/bench/bench" --display "$@"
