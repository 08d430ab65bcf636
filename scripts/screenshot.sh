#!/usr/bin/env bash
# Starts the program under Xvfb and saves a screenshot of the screen.
# Usage: screenshot.sh BINARY [OUT.png] [SECONDS]
set -euo pipefail
bin=$1; out=${2:-screenshot.png}; wait=${3:-3}
export QT_QPA_PLATFORM=xcb
tmp=$(mktemp -d)
export XDG_CONFIG_HOME=$tmp XDG_RUNTIME_DIR=$tmp
# A first-run question would cover the menu: mark the setup as done.
mkdir -p "$tmp/Korvalis"
printf '[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=.\n' > "$tmp/Korvalis/KORVAL%C4%B0S_V2.3.ini"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c "\"$bin\" & pid=\$!; sleep $wait; import -window root \"$out\" 2>/dev/null || xwd -root -silent | convert xwd:- \"$out\"; kill \$pid" 
echo "$out"
