#!/usr/bin/env bash
# Installs what is missing, makes the optimised build for users (preset "release") and starts the
# desktop program in the working directory.
# Without a display it starts on a virtual one (Xvfb), saves a screenshot of the first window and
# ends.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" release
bin="$root/build/release/src/dornave"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin" "$@"
fi
shot="${DORNAVE_SCREENSHOT:-$PWD/dornave-elso-ablak.png}"
echo "Nincs kijelző: a program virtuális kijelzőn (Xvfb) indul, és az első ablakáról készült kép után kilép: $shot"
export DORNAVE_SCREENSHOT="$shot"
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$bin" "$@"
