#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its SVG drawings into hicolor/<size>x<size>/apps/.
#
# The PNGs are committed, so building and installing need no SVG renderer; run this again after
# changing a drawing and commit the PNGs with it. The sizes up to 24 pixels come from a drawing
# made on a 16-pixel grid (fewer, bolder shapes); the larger ones from the scalable drawing.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"

readonly kId=io.github.tavro.GeneratorePng
readonly kLarge=hicolor/scalable/apps/$kId.svg
readonly kSmall=$kId-small.svg

if ! command -v rsvg-convert >/dev/null; then
    echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2
    exit 1
fi

for size in 16 24 32 48 64 128 256; do
    source_svg=$kLarge
    if [ "$size" -le 24 ]; then source_svg=$kSmall; fi
    mkdir -p "hicolor/${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "hicolor/${size}x${size}/apps/$kId.png" "$source_svg"
    echo "hicolor/${size}x${size}/apps/$kId.png  <- $source_svg"
done
