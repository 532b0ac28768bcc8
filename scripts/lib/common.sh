# Shared by the project's scripts: installs the Debian packages the project needs, once.
# shellcheck shell=bash

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# Packages to build the program and run it: compiler and build tools, Qt's development packages
# (with Qt's private platform header and the Wayland client library, through which the window tells
# a Wayland compositor its size), CUPS' client headers and the window's font. scripts/run installs
# only these.
PNG_BUILD_PACKAGES=(
    cmake ninja-build g++ pkgconf
    qt6-base-dev qt6-base-private-dev libwayland-dev libgl-dev libcups2-dev
    fonts-liberation2
)

# Packages to build the Debian package: the build, and dpkg-shlibdeps and file for cpack.
PNG_PACKAGE_PACKAGES=(
    "${PNG_BUILD_PACKAGES[@]}"
    dpkg-dev file
)

# Packages to build everything and run every test and check: scripts/test installs these.
PNG_TEST_PACKAGES=(
    "${PNG_PACKAGE_PACKAGES[@]}"
    libgtest-dev libgmock-dev librapidcheck-dev
    fonts-dejavu-core fonts-dejavu-extra
    cups cups-client cups-filters poppler-utils
    clang-14 libclang-rt-14-dev clang-format
    xvfb xauth imagemagick locales
    desktop-file-utils appstream lintian
    at-spi2-core python3-pyatspi dbus-x11
    weston qt6-wayland xdotool
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
)

# Everything, the benchmarks included.
PNG_PACKAGES=(
    "${PNG_TEST_PACKAGES[@]}"
    libbenchmark-dev
)

# ensure_packages PKG...: installs those of the packages that are missing, via sudo when not root.
ensure_packages() {
    [ $# -gt 0 ] || return 0
    # One query for all of them: this runs on every start of scripts/run.
    local missing=()
    mapfile -t missing < <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "$@" 2>/dev/null |
        awk '$1 ~ /^.i$/ { print $2 }' | sort -u | comm -13 - <(printf '%s\n' "$@" | sort -u))
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}
