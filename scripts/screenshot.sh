#!/usr/bin/env bash
# Saves a picture of a window as the program draws it (offscreen, through the
# program's own window-picture tool; no X server or ImageMagick needed).
# Usage: screenshot.sh SHOT_BINARY [OUT.png] [WINDOW] [TAB] [CONTROL...]
set -euo pipefail
bin=$1; out=${2:-screenshot.png}; window=${3:-Form1}; shift $(( $# < 3 ? $# : 3 ))
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Settings go to a throw-away folder; a first-run question would cover the
# menu, so the setup is marked done. The screen is as large as a common
# desktop's, where every window shows whole (on a smaller one a window that
# does not fit scrolls).
printf '{"screens": [{"name": "Ekran", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}\n' > "$tmp/screen.json"
export XDG_CONFIG_HOME=$tmp XDG_RUNTIME_DIR=$tmp QT_QPA_PLATFORM=offscreen:configfile=$tmp/screen.json
mkdir -p "$tmp/Korvalis"
printf '[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=.\n' > "$tmp/Korvalis/KORVALİS_V2.3.ini"
"$bin" "$window" "$out" "$@"
echo "$out"
