#!/usr/bin/env bash
# The look book: every toy mesh from the front and from the game's home
# camera, and every catalogue level's home view, rendered with real OpenGL
# under a private X server, with a contact sheet of each.
#
#   scripts/lookbook.sh [output-folder]     (default: build/lookbook)
#
# meshes/<mesh>.front.png   close-up from the front, against the sky
# meshes/<mesh>.game.png    the mesh at the origin as the home camera sees it
#                           in a 1024 x 768 window (the centre, at true size)
# levels/<level>.png        the level's home view after two seconds of play
# meshes.png, levels.png    the contact sheets
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
build="${TOLVAR_BUILD_DIR:-$root/build}"
out="${1:-$build/lookbook}"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf

cmake --build "$build" -j4 --target assetviewer levelviewer tolvar_assets > /dev/null
mkdir -p "$out/meshes" "$out/levels"

render() {
  local viewer="$build/tools/viewer/assetviewer" levels="$build/tools/viewer/levelviewer"
  local mesh name level
  for mesh in Data/Mesh/*.x Data/Mesh/*.X; do
    [ -e "$mesh" ] || continue
    name="$(basename "$mesh")"
    "$viewer" "$mesh" "$out/meshes/$name.front.png" --view 0,8 --size 480x360
    "$viewer" "$mesh" "$out/meshes/$name.game-full.png" --game-camera --size 1024x768
    convert "$out/meshes/$name.game-full.png" -gravity center -crop 320x240+0+0 +repage \
      "$out/meshes/$name.game.png"
    rm -f "$out/meshes/$name.game-full.png"
  done
  for level in $(sed -n 's/.*filename="\([^"]*\)".*/\1/p' Data/Levels/Levels.xml); do
    "$levels" "$level" "$out/levels/$(basename "$level" .xml).png" --size 1024x768 > /dev/null
  done
}
export -f render
export build out
tests/with-xvfb.sh bash -c render

# sheet <output> <columns> <size> <montage images and labels...>
sheet() {
  local output="$1" columns="$2" size="$3"
  shift 3
  montage -background '#202020' -fill '#e0e0e0' -font "$font" -pointsize 14 "$@" \
    -tile "${columns}x" -geometry "${size}+3+3" "$output"
}
pairs=()
for front in "$out"/meshes/*.front.png; do
  pairs+=(-label "$(basename "$front" .front.png)" "$front" -label "" "${front%.front.png}.game.png")
done
sheet "$out/meshes.png" 8 320x240 "${pairs[@]}"
levels=()
for picture in "$out"/levels/*.png; do
  levels+=(-label "$(basename "$picture" .png)" "$picture")
done
sheet "$out/levels.png" 4 512x384 "${levels[@]}"
echo "look book: $out/meshes.png, $out/levels.png"
