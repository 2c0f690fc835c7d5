#!/usr/bin/env bash
# Runs a command under a private Xvfb server with 24-bit colour and GLX.
# Screenshots that tests keep go to tests/screenshots/ in the working folder.
set -u
mkdir -p tests/screenshots
exec xvfb-run -a -s "-screen 0 1280x1024x24 +extension GLX +render -noreset" "$@"
