#!/usr/bin/env bash
# Runs a command under a private Xvfb server with 24-bit colour and GLX.
# The server picks a free display number itself and reports it, so any
# number of these run side by side without racing for a display.
# Screenshots that tests keep go to tests/screenshots/ in the working folder.
set -u
mkdir -p tests/screenshots
report="$(mktemp /tmp/tolvar-xvfb-XXXXXX)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 +extension GLX +render -noreset -nolisten tcp \
  3> "$report" 2> /dev/null &
server=$!
stop() {
  kill "$server" 2> /dev/null
  wait "$server" 2> /dev/null
  rm -f "$report"
}
trap stop EXIT
for _ in $(seq 1 200); do
  [ -s "$report" ] && break
  kill -0 "$server" 2> /dev/null || { echo "with-xvfb.sh: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
display="$(tr -dc '0-9' < "$report")"
if [ -z "$display" ]; then
  echo "with-xvfb.sh: Xvfb reported no display" >&2
  exit 1
fi
DISPLAY=":$display" "$@"
