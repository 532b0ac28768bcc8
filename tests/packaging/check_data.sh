#!/usr/bin/env bash
# Checks the desktop files under data/ as shipped: the desktop entry and the metainfo pass their
# validators and agree with each other and with the build, every icon size is what it claims, and
# the package's changelog is at the version being built.
#
# Usage: check_data.sh desktop|metainfo|icons|changelog DATA_DIR APP_ID PACKAGE EXECUTABLE VERSION SIZE...
set -euo pipefail
# shellcheck source=testlib.sh
source "$(dirname "$0")/testlib.sh"

mode=$1 data_dir=$2 app_id=$3 package=$4 executable=$5 version=$6
shift 6
sizes=("$@")
readonly kCaption="Generatore Automatico PNG Tavro"

# expect WHAT ACTUAL EXPECTED
expect() {
    [ "$2" = "$3" ] || fail "$1 is '$2', expected '$3'"
}

check_desktop() {
    local file=$data_dir/$app_id.desktop
    [ -f "$file" ] || fail "missing $file"
    need_tool desktop-file-validate
    # Warnings and hints count as failures too: the validator exits 0 on them.
    local report
    report=$(desktop-file-validate "$file" 2>&1) || true
    [ -z "$report" ] || fail "desktop-file-validate: $report"
    expect "Icon" "$(desktop_key "$file" Icon)" "$app_id"
    expect "Exec" "$(desktop_key "$file" Exec)" "$executable"
    expect "Name[it]" "$(desktop_key "$file" 'Name[it]')" "$kCaption"
    [ -n "$(desktop_key "$file" Name)" ] || fail "no untranslated Name"
    [ -n "$(desktop_key "$file" 'Comment[it]')" ] || fail "no Italian Comment"
    echo "ok: $file"
}

check_metainfo() {
    local file=$data_dir/$app_id.metainfo.xml
    [ -f "$file" ] || fail "missing $file"
    need_tool appstreamcli
    # --strict fails on warnings and infos as well; pedantic hints are let through.
    appstreamcli validate --no-net --strict "$file" || fail "appstreamcli validate: $file"
    expect "<id>" "$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$file")" "$app_id"
    expect "launchable" "$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$file")" \
        "$app_id.desktop"
    expect "provided binary" "$(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$file")" "$executable"
    # Releases are listed newest first; the newest must be the version being built.
    expect "newest release" "$(sed -n 's:.*<release version="\([^"]*\)".*:\1:p' "$file" | head -n 1)" \
        "$version"
    echo "ok: $file"
}

# The changelog that the package ships: its newest entry is this package at the version being built.
check_changelog() {
    local file=$data_dir/debian/changelog
    [ -f "$file" ] || fail "missing $file"
    local first
    first=$(head -n 1 "$file")
    expect "newest changelog entry" "${first%%)*})" "$package ($version)"
    echo "ok: $file"
}

# png_size FILE: prints "WIDTHxHEIGHT" read from the PNG header, or nothing if FILE is no PNG.
png_size() {
    local signature
    signature=$(od -An -tx1 -N8 "$1" | tr -d ' \n')
    [ "$signature" = "89504e470d0a1a0a" ] || return 0
    local -a bytes
    read -r -a bytes <<<"$(od -An -tu1 -j16 -N8 "$1" | tr -s ' \n' '  ')"
    local width=$(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]))
    local height=$(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))
    echo "${width}x${height}"
}

check_icons() {
    local size file
    for size in "${sizes[@]}"; do
        file=$data_dir/icons/hicolor/${size}x${size}/apps/$app_id.png
        [ -f "$file" ] || fail "missing $file"
        expect "size of $file" "$(png_size "$file")" "${size}x${size}"
    done
    file=$data_dir/icons/hicolor/scalable/apps/$app_id.svg
    [ -f "$file" ] || fail "missing $file"
    grep -q '<svg' "$file" || fail "$file is no SVG drawing"
    echo "ok: ${#sizes[@]} PNG sizes and the SVG drawing of $app_id"
}

case "$mode" in
    desktop) check_desktop ;;
    metainfo) check_metainfo ;;
    icons) check_icons ;;
    changelog) check_changelog ;;
    *) fail "unknown check '$mode'" ;;
esac
