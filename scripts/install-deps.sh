#!/usr/bin/env bash
# Installs every Debian package the build, the program, the tests and the packaging need (dpkg-dev
# and file: CPack works out the package's library dependencies with dpkg-shlibdeps). Idempotent.
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache pkg-config libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-translations-l10n
  libsqlite3-dev sqlite3 libsodium-dev mdbtools-dev mdbtools
  xvfb xauth dbus-x11 at-spi2-core poppler-utils fonts-dejavu-core
  dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get -o DPkg::Lock::Timeout=300 update -qq
$SUDO apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "${missing[@]}"
