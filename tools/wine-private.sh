#!/usr/bin/env bash
# Runs one command in a Wine environment of its own, so that tests which need the screen,
# the focus or the drives to themselves can run beside each other:
#   tools/wine-private.sh COMMAND [ARGUMENT...]
# The command gets a copy of the test prefix with drives of its own, its own X display
# (Xvfb picks a free number itself, so two starts never race for one) and its own Wine
# server; all of it goes when the command ends. The shared prefix must exist already
# (tools/test.sh makes it before CTest starts).
set -u
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$ZELK_ROOT/tools/wine-env.sh"

unset ZELK_WINE_PRIVATE
zelk_wine_env || exit 1
shared=$WINEPREFIX
if [ ! -f "$shared/.zelk-ready" ]; then
  say "no Wine prefix in $shared yet: run tools/test.sh first"
  exit 1
fi

private=$(mktemp -d "$ZELK_BUILD/private.XXXXXX") || exit 1
xvfb_pid=
server_pid=
ZELK_STARTED_WM_STATE=
cleanup() {
  if [ -n "$server_pid" ]; then
    wineserver -k >/dev/null 2>&1
    wineserver -w >/dev/null 2>&1
    wait "$server_pid" 2>/dev/null
  fi
  if [ -n "$ZELK_STARTED_WM_STATE" ]; then
    kill "$ZELK_STARTED_WM_STATE" 2>/dev/null
    wait "$ZELK_STARTED_WM_STATE" 2>/dev/null
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$private"
}
trap cleanup EXIT

# The system folders (about 700 MB, never written by a test) are hard-linked; the
# registry and everything else is copied, so that what one command changes stays its own.
mkdir -p "$private/wineprefix"
(cd "$shared" && tar cf - --exclude=./drive_c/windows/system32 --exclude=./drive_c/windows/winsxs .) |
  (cd "$private/wineprefix" && tar xf -) || exit 1
for big in system32 winsxs; do
  cp -al "$shared/drive_c/windows/$big" "$private/wineprefix/drive_c/windows/$big" || exit 1
done
export ZELK_WINE_PRIVATE=$private
zelk_wine_env || exit 1
mkdir -p "$ZELK_DRIVE_CDROM" "$ZELK_DRIVE_REMOVABLE" "$ZELK_DRIVE_SECOND"
ln -sfn "$ZELK_DRIVE_CDROM" "$WINEPREFIX/dosdevices/d:"
ln -sfn "$ZELK_DRIVE_REMOVABLE" "$WINEPREFIX/dosdevices/e:"
ln -sfn "$ZELK_DRIVE_SECOND" "$WINEPREFIX/dosdevices/f:"

display_file=$private/display
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" </dev/null >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 200); do
  [ -s "$display_file" ] && break
  sleep 0.05
done
[ -s "$display_file" ] || { say "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$display_file")"
xdotool getdisplaygeometry >/dev/null 2>&1 || { say "Xvfb did not answer on $DISPLAY"; exit 1; }
zelk_start_wm_state || exit 1

wineserver -p -f </dev/null >/dev/null 2>&1 &
server_pid=$!
for _ in $(seq 1 100); do
  [ -n "$(zelk_server_running)" ] && break
  sleep 0.05
done
LC_ALL=$ZELK_WINE_LOCALE wine wineboot </dev/null >/dev/null 2>&1
"$@"
