#!/usr/bin/env bash
# Installs the Debian packages that the build needs and that are missing; with --for-tests also those of ./test.sh and
# of the static checks in docs/testing.md.
# On any system but Debian 12 it only prints the list.
set -euo pipefail

packages=(
    clang-19 cmake ninja-build mold ccache pkg-config
    libsdl2-dev libsdl2-image-dev libgles-dev libegl-mesa0 libgl1-mesa-dri libglm-dev libopenal-dev
    libfreetype-dev fonts-mplus fonts-cherrybomb
    nlohmann-json3-dev libboost1.81-dev libfmt-dev
    libcurl4-openssl-dev libssl-dev ca-certificates xdg-utils
    libgtest-dev libgmock-dev libcpp-httplib-dev
)
if [[ ${1:-} == --for-tests ]]; then
    packages+=(clang-format-19 clang-tidy-19 libclang-rt-19-dev llvm-19 xvfb xdotool x11-utils)
fi

if ! grep -qsx 'ID=debian' /etc/os-release || ! grep -qsx 'VERSION_ID="12"' /etc/os-release; then
    echo "This is not Debian 12, so nothing is installed. Sawline needs what Debian calls:"
    echo "  ${packages[*]}"
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    if [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) != installed* ]]; then
        missing+=("$package")
    fi
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing: ${missing[*]}"
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300)
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "There is no sudo. Please run this as root: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    apt=(sudo "${apt[@]}")
fi
# One broken source that has nothing to do with us must not stop the installation.
"${apt[@]}" update || true
"${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
