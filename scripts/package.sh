#!/usr/bin/env bash
# Installs what is missing, makes the optimised build and the Debian package from it:
# build/release/dornave_<version>_<architecture>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release
cd build/release
rm -f ./*.deb
cpack -G DEB
ls -1 "$PWD"/*.deb
