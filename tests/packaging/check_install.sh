#!/usr/bin/env bash
# Installs the build tree into a staging folder with `cmake --install` and checks that exactly the
# program and its desktop files land there, each where the desktop looks for it.
#
# Usage: check_install.sh CMAKE BUILD_DIR PACKAGE APP_ID EXECUTABLE PROGRAM_DIR SIZE...
# PROGRAM_DIR is the program's folder under the prefix (games, or bin when so configured).
set -euo pipefail
# shellcheck source=testlib.sh
source "$(dirname "$0")/testlib.sh"

cmake=$1 build_dir=$2 package=$3 app_id=$4 executable=$5 program_dir=$6
shift 6
sizes=("$@")
stage=$PWD/install-stage

expected=(
    "$program_dir/$executable"
    "libexec/$package/generatore-png-stampa"
    "share/man/man6/$executable.6.gz"
    "share/man/it/man6/$executable.6.gz"
    "share/doc/$package/copyright"
    "share/doc/$package/changelog.gz"
    "share/applications/$app_id.desktop"
    "share/metainfo/$app_id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$app_id.svg"
)
for size in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done

rm -rf "$stage"
"$cmake" --install "$build_dir" --prefix "$stage" >install.log 2>&1 || {
    cat install.log
    fail "cmake --install failed"
}

installed=$(cd "$stage" && find . -type f -o -type l | sed 's:^\./::' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
if [ "$installed" != "$wanted" ]; then
    diff <(echo "$wanted") <(echo "$installed") >&2 || true
    fail "installed files differ from the expected ones (< expected, > installed)"
fi
[ -x "$stage/$program_dir/$executable" ] || fail "$program_dir/$executable is not executable"
[ -x "$stage/libexec/$package/generatore-png-stampa" ] || fail "the print program is not executable"
# The window finds the print program from its own folder, wherever the tree is installed.
[ -x "$stage/$program_dir/../libexec/$package/generatore-png-stampa" ] ||
    fail "the print program is not where the window looks for it"
rm -rf "$stage"
echo "ok: ${#expected[@]} files installed"
