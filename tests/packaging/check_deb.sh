#!/usr/bin/env bash
# Builds the Debian package from this build tree, installs it on this machine with apt-get, starts
# the installed program from its desktop entry under a virtual X server, checks that it stays up
# and that the desktop files are in place, then removes the package again.
#
# Needs root or passwordless sudo and the package tools, else it reports itself skipped; set
# PNG_SKIP_PACKAGE_INSTALL=1 to keep it from touching the machine's packages.
#
# Usage: check_deb.sh CPACK BUILD_DIR PACKAGE APP_ID EXECUTABLE PROGRAM_DIR SANITIZED SIZE...
# PROGRAM_DIR is the program's folder under /usr (games).
set -euo pipefail
# shellcheck source=testlib.sh
source "$(dirname "$0")/testlib.sh"
# shellcheck source=../../scripts/lib/xvfb.sh
source "$(dirname "$0")/../../scripts/lib/xvfb.sh"

cpack=$1 build_dir=$2 package=$3 app_id=$4 executable=$5 program_dir=$6 sanitized=$7
shift 7
sizes=("$@")
work_dir=$PWD/deb
readonly kUpSeconds=3

[ "${PNG_SKIP_PACKAGE_INSTALL:-0}" = 0 ] || skip "PNG_SKIP_PACKAGE_INSTALL is set"
# A shipped package is never built with sanitizers; the plain build tree tests it.
[ "$sanitized" = 0 ] || skip "sanitized build; the package is tested from the plain build"
for tool in dpkg-deb dpkg-shlibdeps dpkg-query apt-get Xvfb xauth python3 flock; do
    need_tool "$tool"
done

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    sudo -n true 2>/dev/null || skip "installing the package needs root or passwordless sudo"
    as_root=(sudo -n)
fi

is_installed() {
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"
}

# Build trees of several checkouts may run this at once, and all install the same package.
lock=${TMPDIR:-/tmp}/$package-package-test.lock
[ -e "$lock" ] || : >"$lock"
exec {lock_fd}<"$lock"
flock -w 900 "$lock_fd" || fail "another run of this test held $lock for too long"

is_installed && skip "$package is already installed on this machine; leaving it alone"

deb=$(build_deb "$cpack" "$build_dir" "$work_dir")
echo "package: $deb"
[ "$(dpkg-deb -f "$deb" Package)" = "$package" ] || fail "the package is not named $package"
[ "$(dpkg-deb -f "$deb" Section)" = "games" ] || fail "the package is not in section games"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6' || fail "no Qt library among the dependencies"

apt_get() {
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=300 "$@"
}

remove_package() {
    local status=$?
    if is_installed; then
        apt_get remove -y "$package" >"$work_dir/remove.log" 2>&1 || cat "$work_dir/remove.log"
        if is_installed; then
            echo "FAIL: could not remove $package again" >&2
            status=1
        fi
    fi
    exit "$status"
}
trap remove_package EXIT

apt_get install -y --no-install-recommends "$deb" >"$work_dir/install.log" 2>&1 || {
    cat "$work_dir/install.log"
    fail "apt-get install $deb failed"
}
is_installed || fail "$package is not installed after apt-get install"

prefix=/usr
desktop=$prefix/share/applications/$app_id.desktop
files=("$prefix/$program_dir/$executable" "$prefix/libexec/$package/generatore-png-stampa"
       "$desktop" "$prefix/share/metainfo/$app_id.metainfo.xml"
       "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg"
       "$prefix/share/man/man6/$executable.6.gz" "$prefix/share/man/it/man6/$executable.6.gz"
       "$prefix/share/doc/$package/copyright" "$prefix/share/doc/$package/changelog.gz")
for size in "${sizes[@]}"; do
    files+=("$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${files[@]}"; do
    [ -f "$file" ] || fail "the package did not install $file"
done

# Field codes stand for files or URLs that a launcher would pass; the program takes none.
exec_line=$(desktop_key "$desktop" Exec | sed 's/%[fFuUdDnNickvm]//g')
read -r -a command <<<"$exec_line"
[ ${#command[@]} -gt 0 ] || fail "no Exec command in $desktop"
echo "starting: ${command[*]}"
# The command is looked up on the PATH that Debian gives a user's session (/etc/profile), as a
# launcher would find it, with the program's own folder in front so that no other copy is taken;
# the offscreen platform that the test run sets is dropped so that the program talks to the X
# server.
# shellcheck disable=SC2016 # the inner script expands its own arguments
run_in_xvfb 1280x1024x24 env -u QT_QPA_PLATFORM \
    PATH="$prefix/$program_dir:/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games" bash -c '
        up_seconds=$1
        shift
        "$@" &
        pid=$!
        sleep "$up_seconds"
        if kill -0 "$pid" 2>/dev/null; then
            kill "$pid"
            wait "$pid" || true
            exit 0
        fi
        wait "$pid" && status=0 || status=$?
        echo "the program ended within $up_seconds seconds with status $status" >&2
        exit 1' run "$kUpSeconds" "${command[@]}" || fail "the installed program did not stay up"
echo "ok: $package installs, starts from its desktop entry and stays up for $kUpSeconds seconds"
