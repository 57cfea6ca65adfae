#!/usr/bin/env bash
# Redraws the SVG sources under assets/src/ and renders them into the pictures the
# program uses: skins and About.gif (GIF), picture buttons, toolbar fallbacks and the
# program icon (PNG), plus the Qt resource file that embeds the PNGs.
# Needs python3, rsvg-convert (librsvg2-bin) and ImageMagick's /usr/bin/convert.
# The rendered files are committed, so building Zandrel never runs this.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
src=$root/assets/src
convert=/usr/bin/convert  # /usr/local/bin/convert is not ImageMagick
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$src" && python3 -B draw_skins.py && python3 -B draw_buttons.py && python3 -B draw_icons.py && python3 -B draw_about.py)

# svg width height out.png
png() {
    rsvg-convert -w "$2" -h "$3" "$1" -o "$4"
    local size
    size=$("$convert" "$4" -format '%wx%h' info:)
    [[ $size == "$2x$3" ]] || { echo "$4 is $size, not $2x$3" >&2; exit 1; }
}

# svg width height out.gif: opaque, flat palette, no dithering.
gif() {
    png "$1" "$2" "$3" "$work/frame.png"
    "$convert" "$work/frame.png" -background black -alpha remove -alpha off +dither -colors 256 "$4"
}

mkdir -p "$root/assets/Skins" "$root/assets/ui/toolbar" "$root/assets/icons"
for svg in "$src"/skins/*.svg; do
    gif "$svg" 510 355 "$root/assets/Skins/$(basename "${svg%.svg}").gif"
done
gif "$src/about/About.svg" 420 300 "$root/assets/About.gif"

declare -A sizes=([snes_kind]=54x27 [sidewinder_kind]=85x27 [snes_pad1]=21x21 [snes_pad2]=21x21 [browse]=21x17)
for name in "${!sizes[@]}"; do
    w=${sizes[$name]%x*} h=${sizes[$name]#*x}
    png "$src/ui/$name.svg" "$w" "$h" "$root/assets/ui/$name.png"
    png "$src/ui/${name}_pressed.svg" "$w" "$h" "$root/assets/ui/${name}_pressed.png"
done
for svg in "$src"/toolbar/*.svg; do
    png "$svg" 24 24 "$root/assets/ui/toolbar/$(basename "${svg%.svg}").png"
done

cp "$src/icons/zandrel.svg" "$root/assets/icons/zandrel.svg"
for s in 16 22 32 48 256; do
    png "$src/icons/zandrel.svg" "$s" "$s" "$root/assets/icons/zandrel-$s.png"
done

# The resource file: everything under assets/ui/ and the PNG program icons, as ":/ui/..." and ":/icons/...".
qrc=$root/assets/ui/zandrel_ui.qrc
{
    echo '<!DOCTYPE RCC><RCC version="1.0">'
    echo '<qresource prefix="/">'
    (cd "$root/assets/ui" && find . -name '*.png' | sed 's|^\./||' | LC_ALL=C sort) | while read -r f; do
        echo "    <file alias=\"ui/$f\">$f</file>"
    done
    (cd "$root/assets/icons" && ls zandrel-*.png | LC_ALL=C sort -t- -k2 -n) | while read -r f; do
        echo "    <file alias=\"icons/$f\">../icons/$f</file>"
    done
    echo '</qresource>'
    echo '</RCC>'
} > "$qrc"
echo "Rendered assets into $root/assets"
