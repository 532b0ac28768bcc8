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

rm -rf "$work_dir"
mkdir -p "$work_dir"
"$cpack" --config "$build_dir/CPackConfig.cmake" -B "$work_dir" >"$work_dir/cpack.log" 2>&1 || {
    cat "$work_dir/cpack.log"
    fail "cpack failed"
}
debs=("$work_dir"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "cpack made no single .deb in $work_dir"
fi
# lintian warns on standard error when it runs as root, which changes nothing in its verdict.
lintian --fail-on error,warning --info "${debs[0]}" 2> >(grep -v 'running with root privileges' >&2) ||
    fail "lintian found errors or warnings in ${debs[0]}"
echo "ok: lintian passes ${debs[0]}"
