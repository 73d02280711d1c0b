#!/usr/bin/env bash
# Builds zelk.exe and starts it under Wine with the demo folder (three tabs of Wine's own
# programs and folders). With a working display the window opens there and the script
# waits until Zelk ends. Without one, Zelk runs on a private Xvfb display, a screenshot
# of its first screen is saved as build/screenshot.png, and Zelk is closed again.
# The demo runs from build/demo, so the settings in demo/ stay untouched.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$ZELK_ROOT/tools/wine-env.sh"

zelk_install_packages || exit 1
say "building zelk.exe"
zelk_build win --target zelk || exit 1

demo=$ZELK_BUILD/demo
mkdir -p "$demo"
[ -f "$demo/default.ini" ] || cp "$ZELK_ROOT/demo/default.ini" "$demo/"
cp "$ZELK_BUILD/win/bin/zelk.exe" "$demo/"
[ -f "$ZELK_BUILD/win/bin/zelk_hook_x64.dll" ] && cp "$ZELK_BUILD/win/bin/zelk_hook_x64.dll" "$demo/"

zelk_wine_up || { zelk_wine_down; exit 1; }
trap zelk_wine_down EXIT

if [ -z "${ZELK_STARTED_XVFB:-}" ]; then
  say "starting $demo/zelk.exe under Wine on display $DISPLAY (close it with ファイル → 終了)"
  (cd "$demo" && LC_ALL=$ZELK_WINE_LOCALE wine ./zelk.exe "$@")
  code=$?
  say "zelk.exe ended with exit code $code"
  exit $code
fi

say "no display: running zelk.exe on Xvfb ($DISPLAY) for a screenshot"
(cd "$demo" && LC_ALL=$ZELK_WINE_LOCALE exec wine ./zelk.exe "$@") </dev/null >/dev/null 2>&1 &
zelk=$!
window=
for _ in $(seq 1 200); do
  window=$(xdotool search --name '^Zelk' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  kill -0 "$zelk" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$window" ]; then
  say "the Zelk window did not appear"
  kill "$zelk" 2>/dev/null
  exit 1
fi
sleep 2  # the first paint: icons are fetched from the shell on a cold start
shot=$ZELK_BUILD/screenshot.png
import -window root "$shot.tmp.png" && convert "$shot.tmp.png" -alpha off "$shot" && rm -f "$shot.tmp.png"
say "screenshot saved: $shot"
# The demo's settings in build/demo stay as they were: Zelk is stopped without its save.
kill "$zelk" 2>/dev/null
wait "$zelk" 2>/dev/null
exit 0
