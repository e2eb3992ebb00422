#!/usr/bin/env bash
# Installs, on Debian, only the packages the build and the tests need that are missing; with
# --fuzz also Debian's clang 16 and its runtime (libFuzzer, the sanitizers) for the fuzz preset.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libpugixml-dev nlohmann-json3-dev zlib1g-dev libboost-dev libcurl4-openssl-dev libtsl-ordered-map-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  locales
)
if [ "${1:-}" = --fuzz ]; then
  packages+=(clang-16 libclang-rt-16-dev)
fi
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The number tests also run under a decimal-comma locale, which must exist to be used.
if ! locale -a 2>/dev/null | grep -qiE '^de_DE\.utf-?8$'; then
  echo "Generating the de_DE.UTF-8 locale"
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
