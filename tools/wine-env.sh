# Wine environment for running and testing zelk. Source after tools/common.sh, then
# call zelk_wine_up; zelk_wine_down stops only the processes zelk_wine_up started.
#
# The prefix lives in $ZELK_BUILD/wineprefix with:
#   D: a CD-ROM drive      ($ZELK_BUILD/drives/cdrom)
#   E: a removable drive   ($ZELK_BUILD/drives/removable)
#   F: a second fixed drive ($ZELK_BUILD/drives/second)
# Wine-drawn window frames, no crash dialog, "ＭＳ ゴシック" mapped to IPA Gothic, and
# ".exe" and ".txt" bound to their classes as on Windows (a new prefix lacks both keys, so
# every program would get the shell's default icon and no document would open).

zelk_wine_env() {
  zelk_make_locale || { say "could not create the ja_JP.UTF-8 locale"; return 1; }
  # Wine alone gets the Japanese locale (tools/wine-run.sh); the shell keeps its own.
  export ZELK_WINE_LOCALE=ja_JP.UTF-8
  # tools/wine-private.sh gives one command a copy of the prefix and drives of its own.
  local home=${ZELK_WINE_PRIVATE:-$ZELK_BUILD}
  export WINEPREFIX=$home/wineprefix
  export WINEARCH=win64
  export WINEDEBUG=${WINEDEBUG:--all}
  # No Mono or Gecko installer dialogs: the program needs neither.
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
  export ZELK_DRIVE_CDROM=$home/drives/cdrom
  export ZELK_DRIVE_REMOVABLE=$home/drives/removable
  export ZELK_DRIVE_SECOND=$home/drives/second
}

zelk_free_display() {
  local n
  for n in $(seq 90 190); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      echo "$n"
      return 0
    fi
  done
  return 1
}

zelk_start_xvfb() {
  local n i
  n=$(zelk_free_display) || { say "no free X display"; return 1; }
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp </dev/null >/dev/null 2>&1 &
  ZELK_STARTED_XVFB=$!
  for i in $(seq 1 100); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    sleep 0.05
  done
  export DISPLAY=":$n"
  xdotool getdisplaygeometry >/dev/null 2>&1 || { say "Xvfb did not start"; return 1; }
  zelk_start_wm_state
}

# Our test displays have no window manager, so nothing sets the WM_STATE property Wine
# waits for when it hides a window (two seconds each time); tools/wm_state.c does.
zelk_start_wm_state() {
  local tool=$ZELK_BUILD/tools/wm_state source=$ZELK_ROOT/tools/wm_state.c
  if [ ! -x "$tool" ] || [ "$source" -nt "$tool" ]; then
    mkdir -p "$ZELK_BUILD/tools"
    # Several test groups may start at once on a fresh build: each compiles its own copy.
    cc -O2 -o "$tool.new.$$" "$source" -lX11 && mv -f "$tool.new.$$" "$tool" || { say "wm_state did not build"; return 1; }
  fi
  "$tool" </dev/null >/dev/null 2>&1 &
  ZELK_STARTED_WM_STATE=$!
}

zelk_reg_file() {
  # regedit wants UTF-16 for the Japanese value name.
  local text=$1 file=$WINEPREFIX/zelk-setup.reg
  printf '\xff\xfe' >"$file"
  printf '%s' "$text" | iconv -f UTF-8 -t UTF-16LE >>"$file"
  LC_ALL=$ZELK_WINE_LOCALE wine regedit /S "$(winepath -w "$file" 2>/dev/null)" </dev/null >/dev/null 2>&1
}

# Raise when the prefix set-up changes, so that prefixes made before are made again.
ZELK_PREFIX_VERSION=2

zelk_make_prefix() {
  [ "$(cat "$WINEPREFIX/.zelk-ready" 2>/dev/null)" = "$ZELK_PREFIX_VERSION" ] && return 0
  say "creating the Wine prefix in $WINEPREFIX (once)"
  rm -rf "$WINEPREFIX"
  mkdir -p "$ZELK_DRIVE_CDROM" "$ZELK_DRIVE_REMOVABLE" "$ZELK_DRIVE_SECOND"
  LC_ALL=$ZELK_WINE_LOCALE wineboot -i </dev/null >/dev/null 2>&1 || { say "wineboot failed"; return 1; }
  wineserver -w
  ln -sfn "$ZELK_DRIVE_CDROM" "$WINEPREFIX/dosdevices/d:"
  ln -sfn "$ZELK_DRIVE_REMOVABLE" "$WINEPREFIX/dosdevices/e:"
  ln -sfn "$ZELK_DRIVE_SECOND" "$WINEPREFIX/dosdevices/f:"
  zelk_reg_file $'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\r\n"Decorated"="N"\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]\r\n"ShowCrashDialog"=dword:00000000\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n"ＭＳ ゴシック"="IPAGothic"\r\n"ＭＳ Ｐゴシック"="IPAPGothic"\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Wine\\Drives]\r\n"d:"="cdrom"\r\n"e:"="floppy"\r\n"f:"="hd"\r\n\r\n[HKEY_CLASSES_ROOT\\.exe]\r\n@="exefile"\r\n\r\n[HKEY_CLASSES_ROOT\\.txt]\r\n@="txtfile"\r\n\r\n'
  wineserver -k
  wineserver -w
  echo "$ZELK_PREFIX_VERSION" >"$WINEPREFIX/.zelk-ready"
}

zelk_wine_up() {
  zelk_wine_env || return 1
  ZELK_STARTED_XVFB=
  ZELK_STARTED_WM_STATE=
  ZELK_STARTED_WINESERVER=
  if [ -z "${DISPLAY:-}" ] || ! xdotool getdisplaygeometry >/dev/null 2>&1; then
    zelk_start_xvfb || return 1
  fi
  zelk_make_prefix || return 1
  # A persistent server makes each later wine start cost milliseconds instead of seconds.
  if [ -z "$(zelk_server_running)" ]; then
    wineserver -p -f </dev/null >/dev/null 2>&1 &
    ZELK_STARTED_WINESERVER=$!
    local i
    for i in $(seq 1 50); do
      [ -n "$(zelk_server_running)" ] && break
      sleep 0.05
    done
  fi
  # Start Wine's own services now, detached from our output: started by the first test
  # instead, they would inherit its stdout and keep CTest waiting for the pipe to close.
  LC_ALL=$ZELK_WINE_LOCALE wine wineboot </dev/null >/dev/null 2>&1
  export ZELK_STARTED_XVFB ZELK_STARTED_WINESERVER ZELK_STARTED_WM_STATE
}

# Prints something when a wineserver already serves this prefix.
zelk_server_running() {
  local inode
  inode=$(stat -c '%d-%i' "$WINEPREFIX" 2>/dev/null | awk -F- '{printf "%x-%x", $1, $2}')
  [ -S "/tmp/.wine-$(id -u)/server-$inode/socket" ] && echo yes
}

zelk_wine_down() {
  if [ -n "${ZELK_STARTED_WINESERVER:-}" ]; then
    wineserver -k >/dev/null 2>&1
    wineserver -w >/dev/null 2>&1
    wait "$ZELK_STARTED_WINESERVER" 2>/dev/null
  fi
  if [ -n "${ZELK_STARTED_WM_STATE:-}" ]; then
    kill "$ZELK_STARTED_WM_STATE" 2>/dev/null
    wait "$ZELK_STARTED_WM_STATE" 2>/dev/null
  fi
  if [ -n "${ZELK_STARTED_XVFB:-}" ]; then
    kill "$ZELK_STARTED_XVFB" 2>/dev/null
    wait "$ZELK_STARTED_XVFB" 2>/dev/null
  fi
  ZELK_STARTED_WINESERVER=
  ZELK_STARTED_XVFB=
  ZELK_STARTED_WM_STATE=
}
