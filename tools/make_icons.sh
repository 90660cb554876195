#!/usr/bin/env bash
# Renders Horavia's icon, data/icons/horavia.svg, into the PNG sizes the
# program embeds (src/gui/resources/horavia_icons.qrc). Needs Debian's librsvg2-bin.
set -euo pipefail
cd "$(dirname "$0")/../data/icons"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" horavia.svg -o "horavia-$size.png"
done
