# Helpers shared by the packaging checks: how a check fails or reports itself skipped.
# shellcheck shell=bash

# ctest reports a test that exits with this code as skipped (SKIP_RETURN_CODE).
readonly kSkipCode=77

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

skip() {
    echo "SKIPPED: $*"
    exit "$kSkipCode"
}

# need_tool NAME: skips the check when the command NAME is not installed.
need_tool() {
    command -v "$1" >/dev/null 2>&1 || skip "$1 is not installed"
}

# desktop_key FILE KEY: prints the value of KEY (e.g. Exec, Name[it]) in FILE's [Desktop Entry].
desktop_key() {
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$(printf '%s' "$2" | sed 's/[][]/\\&/g')"'=//p}' "$1" | head -n 1
}

# build_deb CPACK BUILD_DIR WORK_DIR: builds the Debian package of the build tree BUILD_DIR into
# the emptied folder WORK_DIR with cpack and prints the path of the one .deb it made.
build_deb() {
    local cpack=$1 build_dir=$2 work_dir=$3
    rm -rf "$work_dir"
    mkdir -p "$work_dir"
    "$cpack" --config "$build_dir/CPackConfig.cmake" -B "$work_dir" >"$work_dir/cpack.log" 2>&1 || {
        cat "$work_dir/cpack.log" >&2
        fail "cpack failed"
    }
    local debs=("$work_dir"/*.deb)
    if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
        fail "cpack made no single .deb in $work_dir"
    fi
    echo "${debs[0]}"
}
