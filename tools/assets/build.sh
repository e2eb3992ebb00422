#!/bin/sh
# Rebuilds every generated picture, font, sound and data file under assets/.
# Needs only Debian packages; installs the missing ones with apt-get.
set -e
cd "$(dirname "$0")"
need=""
/usr/bin/python3 -c "import PIL" 2>/dev/null || need="$need python3-pil"
/usr/bin/python3 -c "import numpy" 2>/dev/null || need="$need python3-numpy"
command -v lame >/dev/null 2>&1 || need="$need lame"
[ -f /usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf ] || need="$need fonts-dejavu-core"
if [ -n "$need" ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO apt-get update
    $SUDO apt-get install -y --no-install-recommends $need
fi
PY=/usr/bin/python3
for step in gen_font gen_ui gen_sounds gen_tiles gen_maps gen_skeletons; do
    if [ -f "$step.py" ]; then
        echo "== $step"
        $PY "$step.py"
    fi
done
if [ -f contact_sheet.py ]; then
    echo "== check"
    $PY contact_sheet.py --check
fi
