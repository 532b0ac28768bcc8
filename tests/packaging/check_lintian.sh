#!/usr/bin/env bash
# Builds the Debian package from this build tree and runs lintian on it: the package must raise no
# error and no warning (informational and pedantic tags are allowed; those kept are explained in
# cmake/Packaging.cmake).
#
# Usage: check_lintian.sh CPACK BUILD_DIR SANITIZED
set -euo pipefail
# shellcheck source=testlib.sh
source "$(dirname "$0")/testlib.sh"

cpack=$1 build_dir=$2 sanitized=$3
work_dir=$PWD/lintian

[ "$sanitized" = 0 ] || skip "sanitized build; the package is tested from the plain build"
for tool in lintian dpkg-deb dpkg-shlibdeps; do
    need_tool "$tool"
done

deb=$(build_deb "$cpack" "$build_dir" "$work_dir")
# lintian warns on standard error when it runs as root, which changes nothing in its verdict.
lintian --fail-on error,warning --info "$deb" 2> >(grep -v 'running with root privileges' >&2) ||
    fail "lintian found errors or warnings in $deb"
echo "ok: lintian passes $deb"
