#!/bin/sh
# Draws every shipped map with the game's tile-map view (map_shot) and with the independent reader
# (tmx_render.py) and fails when any two drawings differ beyond rounding.
#   compare_map_drawings.sh MAP_SHOT OUTDIR [PYTHON ...]
# Exits 77 (skipped) when no Python with PIL and numpy is at hand (tools/assets/build.sh installs them).
set -e
shot=$1
out=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
py=""
for candidate in "$@" /usr/bin/python3 python3; do
    if "$candidate" -c "import PIL, numpy" 2>/dev/null; then
        py=$candidate
        break
    fi
done
if [ -z "$py" ]; then
    echo "no Python with PIL and numpy; skipped"
    exit 77
fi
"$shot" "$out" --layers --assets "$here/../assets" >/dev/null
status=0
for map in "$here"/../assets/maps/*.tmx; do
    name=$(basename "$map" .tmx)
    "$py" "$here/tmx_render.py" "$map" --compare "$out/$name.layers.png" || status=1
done
exit $status
