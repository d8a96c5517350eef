#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the suite need, when missing.
# Extra package names given as arguments are installed too (CI adds the PostgreSQL server).
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config git
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  unixodbc unixodbc-dev odbcinst libsqliteodbc odbc-postgresql sqlite3
  qt6-base-dev libqt6printsupport6 qt6-qpa-plugins fonts-liberation adwaita-icon-theme xvfb xauth
  libtinyxml2-dev libexpat1-dev libsodium-dev libxml2-utils
  locales-all
  libgmime-3.0-dev xdg-utils poppler-utils
  libxlsxwriter-dev unzip liburiparser-dev
  libzip-dev
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
