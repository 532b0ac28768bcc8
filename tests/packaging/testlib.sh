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
