# Shared by the project's scripts: installs the Debian packages the project needs, once.
# shellcheck shell=bash

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# Packages to build the program and run every test.
PNG_PACKAGES=(
    cmake ninja-build g++ pkgconf
    qt6-base-dev libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev librapidcheck-dev
    fonts-dejavu-core fonts-dejavu-extra fonts-liberation2
    cups cups-client cups-filters poppler-utils libcups2-dev
    clang-14 libclang-rt-14-dev
    xvfb xauth imagemagick
    desktop-file-utils appstream dpkg-dev fakeroot file
    at-spi2-core python3-pyatspi dbus-x11
)

# ensure_packages PKG...: installs those of the packages that are missing, via sudo when not root.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}
