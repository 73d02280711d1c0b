#!/usr/bin/env bash
# Builds zelk.exe and starts it under Wine with a demo folder of tabs (Wine's own programs).
# The demo runs from build/demo, so the demo's settings in demo/ stay untouched.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$ZELK_ROOT/tools/wine-env.sh"

zelk_install_packages || exit 1
say "building zelk.exe"
zelk_build win --target zelk || exit 1

demo=$ZELK_BUILD/demo
mkdir -p "$demo"
[ -d "$ZELK_ROOT/demo" ] && cp -rn "$ZELK_ROOT/demo/." "$demo/"
cp "$ZELK_BUILD/win/bin/zelk.exe" "$demo/"
[ -f "$ZELK_BUILD/win/bin/zelk_hook_x64.dll" ] && cp "$ZELK_BUILD/win/bin/zelk_hook_x64.dll" "$demo/"

zelk_wine_up || { zelk_wine_down; exit 1; }
trap zelk_wine_down EXIT
say "starting $demo/zelk.exe under Wine (display $DISPLAY)"
(cd "$demo" && LC_ALL=$ZELK_WINE_LOCALE wine ./zelk.exe "$@")
code=$?
say "zelk.exe ended with exit code $code"
exit $code
