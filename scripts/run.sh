#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop program in the working directory.
# Without a display it starts on a virtual one (Xvfb) and saves a screenshot of the first window.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" dev
bin="$root/build/dev/src/app/dornave"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin" "$@"
fi
shot="${DORNAVE_SCREENSHOT:-$PWD/dornave-elso-ablak.png}"
echo "Nincs kijelző: a program virtuális kijelzőn (Xvfb) indul; az első ablak képe: $shot"
export DORNAVE_SCREENSHOT="$shot"
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$bin" "$@"
