#!/usr/bin/env bash
# End-to-end tests of the real zelk.exe under Wine.
#   window_e2e.sh SCENARIO...
# Needs ZELK_BINARY_DIR (the Windows build) and ZELK_SOURCE_DIR; uses the display and the
# Wine prefix of tools/test.sh, or brings its own when started alone. Every scenario runs
# in a folder of its own with its own default.ini, drives the window with window_driver
# (posted messages, keys, message boxes) and xdotool (clicks), and reads default.ini back
# after the program has closed.
set -u
scenarios=("$@")
scenario=
source "$ZELK_SOURCE_DIR/tools/common.sh"
source "$ZELK_SOURCE_DIR/tools/wine-env.sh"
# Only a run that brought its own display and Wine server takes them down again.
own_wine=
if [ -z "${WINEPREFIX:-}" ] || [ -z "${DISPLAY:-}" ]; then
  ZELK_BUILD=$(dirname "$ZELK_BINARY_DIR")
  zelk_wine_up || exit 1
  own_wine=1
  trap zelk_wine_down EXIT
else
  zelk_wine_env || exit 1
fi

bin=$ZELK_BINARY_DIR
work=
zelk_pid=
keeper_pid=
failures=0

fail() { echo "FAIL [$scenario]: $*"; failures=$((failures + 1)); }
check() { [ "$2" = "$3" ] || fail "$1: expected '$3', got '$2'"; }
wine_run() { LC_ALL=$ZELK_WINE_LOCALE wine "$@" 2>/dev/null; }
driver() { wine_run "$bin/tests/ui/window_driver.exe" "$@" | tr -d '\r'; }

# A default.ini in the program's format (Shift-JIS, CR LF) from UTF-8 text on stdin.
write_ini() { sed 's/$/\r/' | iconv -f UTF-8 -t CP932 >"$work/default.ini"; }
# One entry of a tab section.
entry() {
  local tab=$1 n=$2 path=$3 arg=${4:-} count=${5:-0}
  printf '%s_FilePath_%d = "%s"\n%s_Relative_%d =\n' "$tab" "$n" "${path//\\/\\\\}" "$tab" "$n"
  if [ -n "$arg" ]; then printf '%s_Arg_%d = "%s"\n' "$tab" "$n" "${arg//\\/\\\\}"; else printf '%s_Arg_%d =\n' "$tab" "$n"; fi
  printf '%s_WorkPath_%d =\n%s_Attribute_%d = 32\n%s_Count_%d = %d\n' "$tab" "$n" "$tab" "$n" "$tab" "$n" "$count"
  printf '%s_UserIcon_%d = 0\n%s_Comment_%d =\n%s_AdminExecute_%d = 0\n' "$tab" "$n" "$tab" "$n" "$tab" "$n"
}
tab_info() {
  local i=0 name
  printf '[TabInfo]\nTabCount = %d\n' $#
  for name in "$@"; do
    printf 'TabName_%d = "%s"\nTabAttribute_%d = 0\nTabDrawUseColor_%d = 1\nTabColorNormal_%d = %d\n' \
      $i "$name" $i $i $i $((0x0000FF + i * 0x004000))
    i=$((i + 1))
  done
  printf '\n'
}
saved() { iconv -f CP932 -t UTF-8 "$work/default.ini" | tr -d '\r'; }
saved_value() { saved | sed -n "s/^$1 = //p" | head -n 1; }

# Wine's desktop process ends a moment after the last window of a program has gone, and
# the X server resets when its last client leaves, taking that desktop with it; a program
# started just then gets no display driver. An X client of our own stays connected for
# the whole run, a small window is held open for each scenario so that the desktop stays
# up, and that window is started again until it shows on X.
hold_pid=
hold_desktop() {
  local attempt end
  for attempt in 1 2 3 4 5; do
    (LC_ALL=$ZELK_WINE_LOCALE WINEDEBUG=${ZELK_E2E_DEBUG:--all} exec wine "$bin/tests/ui/window_driver.exe" hold) </dev/null >>"$work/hold.log" 2>&1 &
    hold_pid=$!
    end=$((SECONDS + 5))
    while [ $SECONDS -le $end ]; do
      xdotool search --name '^ZelkE2EHold$' >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    kill "$hold_pid" 2>/dev/null
    wait "$hold_pid" 2>/dev/null
    hold_pid=
    sleep 1
  done
  fail "Wine's desktop did not come up"
  return 1
}

# Waits up to $1 seconds for a message box of zelk (also one shown before the window),
# prints its text and presses OK.
wait_box() {
  local end=$((SECONDS + $1)) text
  while [ $SECONDS -le $end ]; do
    text=$(driver box 1)
    [ -n "$text" ] && { echo "$text"; return 0; }
    sleep 0.1
  done
  return 1
}

# With start_box set, start_zelk first answers the box shown during start-up and keeps its
# text in start_box_text.
start_box=
start_box_text=
# The program runs from $home (default: the scenario's folder) as $exe, a copy of $program
# (default: the built zelk.exe).
start_zelk() {
  [ -n "$hold_pid" ] || hold_desktop || return 1
  local home=${home:-$work} exe=${exe:-./zelk.exe}
  cp "${program:-$bin/bin/zelk.exe}" "$home/zelk.exe"
  printf '[System]\r\nMutex=%s\r\nUseCache=%d\r\n' "${mutex:-0}" "${use_cache:-0}" >"$home/sys.ini"
  cp "$home/default.ini" "$work/default.ini.start" 2>/dev/null
  # The pointer stays off the window, so that no tooltip covers the samples.
  xdotool mousemove 1200 1000 >/dev/null 2>&1
  local attempt
  for attempt in 1 2 3; do
    (cd "$home" && LC_ALL=$ZELK_WINE_LOCALE WINEDEBUG=${ZELK_E2E_DEBUG:--all} exec wine "$exe" "$@") </dev/null >"$work/zelk.log" 2>&1 &
    zelk_pid=$!
    [ -n "$start_box" ] && start_box_text=$(wait_box 30)
    origin=$(driver wait 30) || { fail "the main window did not appear"; return 1; }
    origin_x=${origin% *}
    origin_y=${origin#* }
    local end=$((SECONDS + 5))
    while [ $SECONDS -le $end ]; do
      xwindow=$(xdotool search --name '^Zelk(\(.*\))?$' 2>/dev/null | head -n 1)
      [ -n "$xwindow" ] && return 0
      sleep 0.1
    done
    kill "$zelk_pid" 2>/dev/null
    wait "$zelk_pid" 2>/dev/null
    cp "$work/default.ini.start" "$home/default.ini" 2>/dev/null
    sleep 2
  done
  fail "zelk.exe got no display"
  return 1
}

# Waits up to $1 seconds for a driver query to print the expected text.
poll() {
  local seconds=$1 expected=$2 got=
  shift 2
  local end=$((SECONDS + seconds))
  while [ $SECONDS -le $end ]; do
    got=$(driver "$@")
    [ "$got" = "$expected" ] && { echo "$got"; return 0; }
    sleep 0.1
  done
  echo "$got"
  return 1
}

close_zelk() {
  driver post 0x111 18 0 >/dev/null
  driver gone 20 || fail "zelk did not close after command 18"
  wait_zelk
}

wait_zelk() {
  local end=$((SECONDS + 20))
  while kill -0 "$zelk_pid" 2>/dev/null && [ $SECONDS -le $end ]; do sleep 0.1; done
  kill -0 "$zelk_pid" 2>/dev/null && fail "zelk.exe is still running"
}

cleanup() {
  local pid
  for pid in $zelk_pid $hold_pid; do
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
    fi
  done
  zelk_pid=
  hold_pid=
}
stop_keeper() {
  [ -n "$keeper_pid" ] && kill "$keeper_pid" 2>/dev/null && wait "$keeper_pid" 2>/dev/null
  keeper_pid=
}
trap 'cleanup; stop_keeper; unmount_disk; [ -n "$own_wine" ] && zelk_wine_down' EXIT

# RGB of a screen pixel ("r,g,b").
pixel() {
  import -window root -crop "1x1+$1+$2" "$work/pixel.png" 2>/dev/null &&
    convert "$work/pixel.png" -alpha off -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info: 2>/dev/null
}

scenario_startup() {
  { printf '[Info]\nSort = 0\n\n'; tab_info "赤" "二番"; } | write_ini
  start_zelk || return
  check "title" "$(xdotool getwindowname "$xwindow")" "Zelk"
  check "tabs" "$(poll 5 '0 2' tab)" "0 2"
  sleep 1
  # The first tab is drawn in its plain colour (red); the caption text sits in the middle.
  check "first tab colour" "$(pixel $((origin_x + 5)) $((origin_y + 8)))" "255,0,0"
  # An empty cell of the grid (column 3, row 3, below the 30-pixel strip) shows the tab's
  # plain background.
  check "grid background" "$(pixel $((origin_x + 210)) $((origin_y + 30 + 210)))" "255,0,0"
  close_zelk
  check "saved tab count" "$(saved_value TabCount)" "2"
  [ -f "$work/default.ini.bak" ] || fail "no default.ini.bak after the save"
}

scenario_tab_keys() {
  { printf '[Info]\n\n'; tab_info One Two Three; } | write_ini
  start_zelk || return
  check "start" "$(poll 5 '0 3' tab)" "0 3"
  driver key 0x50 >/dev/null   # P on the first tab: nothing
  driver key 0x08 >/dev/null   # Backspace on the first tab: nothing
  sleep 0.3
  check "P/Backspace at the first tab" "$(driver tab)" "0 3"
  driver key 0x4E >/dev/null   # N
  check "N" "$(poll 5 '1 3' tab)" "1 3"
  driver key 0x4E >/dev/null
  check "N again" "$(poll 5 '2 3' tab)" "2 3"
  driver key 0x4E >/dev/null   # N on the last tab: nothing
  sleep 0.3
  check "N at the last tab" "$(driver tab)" "2 3"
  driver key 0x08 >/dev/null   # Backspace
  check "Backspace" "$(poll 5 '1 3' tab)" "1 3"
  driver key 0x50 >/dev/null   # P
  check "P" "$(poll 5 '0 3' tab)" "0 3"
  close_zelk
  check "saved default tab" "$(saved_value DefaultTab)" '"One"'
}

scenario_close_button() {
  { printf '[Info]\n\n'; tab_info Main; } | write_ini
  start_zelk || return
  driver post 0x112 0xF060 0 >/dev/null   # WM_SYSCOMMAND SC_CLOSE
  check "hidden by the caption's close button" "$(poll 5 0 visible)" "0"
  kill -0 "$zelk_pid" 2>/dev/null || fail "the close button ended the program"
  close_zelk
  check "saved after command 18" "$(saved_value TabName_0)" '"Main"'
}

scenario_second_start() {
  { printf '[Info]\n\n'; tab_info Main; } | write_ini
  mutex=1 start_zelk || return
  driver post 0x112 0xF060 0 >/dev/null   # the close box hides the window
  check "hidden" "$(poll 5 0 visible)" "0"
  (cd "$work" && LC_ALL=$ZELK_WINE_LOCALE timeout 30 wine ./zelk.exe) </dev/null >/dev/null 2>&1
  check "second start's exit code" "$?" "0"
  check "shown again by the second start" "$(poll 5 1 visible)" "1"
  close_zelk
}

scenario_end_session() {
  { printf '[Info]\n\n'; tab_info Main Second; } | write_ini
  start_zelk || return
  driver key 0x4E >/dev/null
  poll 5 '1 2' tab >/dev/null
  check "WM_QUERYENDSESSION answer" "$(driver send 0x11 0 0)" "1"
  driver gone 10 || fail "the window stayed after WM_QUERYENDSESSION"
  wait_zelk
  check "saved default tab" "$(saved_value DefaultTab)" '"Second"'
  [ -f "$work/default.ini.bak" ] || fail "no default.ini.bak after the session end"
}

scenario_menus() {
  { printf '[Info]\nSort = 0\n\n'; tab_info Main; } | write_ini
  start_zelk || return
  # "ソート(&S)" on the menu bar, just above the client area, then "回数順(&C)".
  xdotool mousemove $((origin_x + 110)) $((origin_y - 10)) click 1
  check "sort popup open" "$(poll 5 1 menu)" "1"
  xdotool key c
  check "popup closed after the choice" "$(poll 5 0 menu)" "0"
  # "検索" (command 32) from the keyboard table opens the search dialog (Shift+F needs a real
  # Shift, so the command is posted the way the key does); Cancel closes it.
  driver post 0x111 32 0 >/dev/null
  close_dialog 検索ダイアログ || fail "command 32 opened no search dialog"
  close_zelk
  check "saved sort" "$(saved_value Sort)" "2"
}

scenario_context_menu() {
  # A list whose only row names no command is empty.
  { printf '[Info]\nFileCheck = 0\n\n'; tab_info Main
    printf '[Tab_Main]\nMain_Total = 1\n'; entry Main 0 'C:\nowhere\one.exe'; printf '\n'
    printf '[PopupMenuList]\nPopupMenuCount = 1\nPopupMenuName_0 = "quit"\nPopupMenuID_0 = 18\n\n'; } | write_ini
  # The dropped row is not lost: a copy of the file is kept and the user told so.
  start_box=1 start_zelk || return
  case "$start_box_text" in *default.ini.kept*) ;; *) fail "the kept copy is not told: '$start_box_text'" ;; esac
  xdotool mousemove $((origin_x + 150)) $((origin_y + 150)) click 3
  sleep 0.7
  check "no context menu without popup-menu entries" "$(driver menu)" "0"
  close_zelk
  check "saved list" "$(saved_value PopupMenuCount)" "0"
  # No list in the file: the default rows, on an entry with the entry commands first.
  { printf '[Info]\nFileCheck = 0\n\n'; tab_info Main
    printf '[Tab_Main]\nMain_Total = 1\n'; entry Main 0 'C:\nowhere\one.exe'; printf '\n'; } | write_ini
  start_zelk || return
  xdotool mousemove $((origin_x + 30)) $((origin_y + 60)) click 3
  check "context menu on an entry" "$(poll 5 1 menu)" "1"
  sleep 0.3
  import -window root "$work/entry_menu.png" 2>/dev/null
  local on_entry on_empty
  on_entry=$(driver menus)
  driver post 0x1F 0 0 >/dev/null
  poll 5 0 menu >/dev/null
  xdotool mousemove $((origin_x + 210)) $((origin_y + 240)) click 3
  check "context menu on an empty cell" "$(poll 5 1 menu)" "1"
  sleep 0.3
  on_empty=$(driver menus)
  read -r _ t1 _ b1 <<<"$on_entry"
  read -r _ t2 _ b2 <<<"$on_empty"
  [ $((b1 - t1)) -gt $((b2 - t2)) ] || fail "the entry's menu ('$on_entry') is not longer than the empty cell's ('$on_empty') by its administrator item"
  import -window root "$work/empty_menu.png" 2>/dev/null
  driver post 0x1F 0 0 >/dev/null
  poll 5 0 menu >/dev/null
  close_zelk
  check "default rows saved" "$(saved_value PopupMenuCount)" "19"
}

scenario_mouse_hook() {
  { printf '[Info]\nUseMouseWheelDblClk = 1\n\n'; tab_info Main; } | write_ini
  # Without the library beside the program: message 846 at start, and the window still comes up.
  start_box=1 start_zelk || return
  case "$start_box_text" in *"マウスフック初期化処理に失敗しました"*) ;; *) fail "message 846 expected, got '$start_box_text'" ;; esac
  close_zelk
  # With it: no message, the hook is set and the main window receives the wheel double clicks;
  # while one of the window's menus is open, outside clicks close it.
  cp "$bin/bin/zelk_hook_x64.dll" "$work/"
  start_zelk || return
  check "shared block" "$(driver hook)" "1 1 0x800A 0"
  text=$(driver box 1)
  [ -n "$text" ] && fail "unexpected message at start: '$text'"
  xdotool mousemove $((origin_x + 110)) $((origin_y - 10)) click 1
  check "menu open" "$(poll 5 1 menu)" "1"
  check "close-menus flag in the menu loop" "$(poll 5 '1 1 0x800A 1' hook)" "1 1 0x800A 1"
  # What the hook posts on a click outside the menus closes them (Wine closes them on such a
  # click by itself, so the message is posted here directly).
  driver post 0x1F 0 0   # WM_CANCELMODE
  check "menu closed by WM_CANCELMODE" "$(poll 5 0 menu)" "0"
  check "close-menus flag after the menu loop" "$(poll 5 '1 1 0x800A 0' hook)" "1 1 0x800A 0"
  close_zelk
  check "saved setting" "$(saved_value UseMouseWheelDblClk)" "1"
}

scenario_f5_sort() {
  { printf '[Info]\nSort = 1\nFileCheck = 0\n\n'; tab_info Main
    printf '[Tab_Main]\nMain_Total = 3\n'
    entry Main 0 'C:\nowhere\charlie.exe'; entry Main 1 'C:\nowhere\alpha.exe'; entry Main 2 'C:\nowhere\bravo.exe'
    printf '\n'; } | write_ini
  start_zelk || return
  driver key 0x74 >/dev/null   # F5
  sleep 0.5
  close_zelk
  check "first after F5" "$(saved_value Main_FilePath_0)" '"C:\\nowhere\\alpha.exe"'
  check "last after F5" "$(saved_value Main_FilePath_2)" '"C:\\nowhere\\charlie.exe"'
}

scenario_counts() {
  { printf '[Info]\nSort = 0\nFileCheck = 0\n\n'; tab_info Main
    printf '[Tab_Main]\nMain_Total = 1\n'; entry Main 0 'C:\nowhere\one.exe' '' 1; printf '\n'; } | write_ini
  start_zelk || return
  driver key 0x6B >/dev/null   # numeric +
  driver key 0xBB >/dev/null   # main keyboard +
  for _ in 1 2 3 4 5; do driver key 0x6D >/dev/null; done   # numeric - five times
  driver key 0x6B >/dev/null
  sleep 0.5
  close_zelk
  check "count after +2, -5 (stops at 0), +1" "$(saved_value Main_Count_0)" "1"
}

# One tab with one entry: cmd.exe writing "launched" into the marker file when started.
marker_entry_ini() {
  local marker=$1
  { printf '[Info]\nFileCheck = 0\n\n'; tab_info Main
    printf '[Tab_Main]\nMain_Total = 1\n'
    entry Main 0 'C:\windows\system32\cmd.exe' "/c echo launched> Z:${marker//\//\\}"; printf '\n'; } | write_ini
}

scenario_enter_launch() {
  local marker=$work/launched.txt
  marker_entry_ini "$marker"
  start_zelk || return
  driver key 0x0D >/dev/null   # Enter
  local end=$((SECONDS + 15))
  while [ ! -s "$marker" ] && [ $SECONDS -le $end ]; do sleep 0.1; done
  [ -s "$marker" ] || fail "Enter did not start the entry"
  close_zelk
  check "launch counted" "$(saved_value Main_Count_0)" "1"
}

scenario_strip_clicks() {
  local marker=$work/launched.txt
  marker_entry_ini "$marker"
  start_zelk || return
  # The strip's empty part, right of the only tab, passes the mouse on to the main window.
  xdotool mousemove $((origin_x + 300)) $((origin_y + 10)) click --repeat 2 --delay 80 1
  sleep 1
  [ -s "$marker" ] && fail "a double click on the tab strip started the entry"
  xdotool click 3
  check "the tab menu on the strip's empty part" "$(poll 5 1 menu)" "1"
  xdotool key Escape
  check "tab menu closed" "$(poll 5 0 menu)" "0"
  # Over the grid's first cell the same double click starts it.
  xdotool mousemove $((origin_x + 30)) $((origin_y + 60)) click --repeat 2 --delay 80 1
  local end=$((SECONDS + 15))
  while [ ! -s "$marker" ] && [ $SECONDS -le $end ]; do sleep 0.1; done
  [ -s "$marker" ] || fail "a double click on the cell did not start the entry"
  close_zelk
  check "only the cell's double click counted" "$(saved_value Main_Count_0)" "1"
}

scenario_drop_no_tab() {
  printf '[Info]\n\n[TabInfo]\nTabCount = 0\n\n' | write_ini
  : >"$work/dropped.txt"
  start_zelk || return
  check "no tabs" "$(poll 5 '-1 0' tab)" "-1 0"
  cc -o "$work/xdnd_drop" "$ZELK_SOURCE_DIR/tests/ui/xdnd_drop.c" -lX11 || { fail "xdnd_drop does not build"; return; }
  "$work/xdnd_drop" "$xwindow" $((origin_x + 100)) $((origin_y + 100)) "$work/dropped.txt" &
  local dropper=$!
  text=$(driver box 10)
  wait "$dropper"
  case "$text" in *"タブが選択されていません"*) ;; *) fail "message 790 expected, got '$text'" ;; esac
  close_zelk
}

scenario_drop_files() {
  { printf '[Info]\nSort = 1\nFilterFile = 0\nAddMultiFile = 0\n\n'; tab_info Main; } | write_ini
  mkdir -p "$work/files"
  : >"$work/files/zulu.txt"
  : >"$work/files/日本語の名前.txt"
  start_zelk || return
  cc -o "$work/xdnd_drop" "$ZELK_SOURCE_DIR/tests/ui/xdnd_drop.c" -lX11 || { fail "xdnd_drop does not build"; return; }
  "$work/xdnd_drop" "$xwindow" $((origin_x + 100)) $((origin_y + 100)) "$work/files/zulu.txt" "$work/files/日本語の名前.txt" ||
    fail "the drop was not accepted"
  sleep 1
  close_zelk
  check "entries after the drop" "$(saved_value Main_Total)" "2"
  saved | grep -q '日本語の名前.txt' || fail "the Japanese file name was not registered"
  saved | grep -q 'zulu.txt' || fail "zulu.txt was not registered"
}

# "r,g,b" within 40 of the expected "r,g,b" in every channel.
near() {
  local got=$2 want=$3 i g w
  IFS=, read -r -a g <<<"$got"
  IFS=, read -r -a w <<<"$want"
  for i in 0 1 2; do
    local d=$(( ${g[i]:-999} - ${w[i]} ))
    [ ${d#-} -le 40 ] || { fail "$1: expected about '$want', got '$got'"; return; }
  done
}

scenario_backgrounds() {
  # Colours are 0x00BBGGRR: 255 red, 65280 green, 16711680 blue.
  write_ini <<'INI'
[Info]

[TabInfo]
TabCount = 3
TabName_0 = "Plain"
TabDrawUseColor_0 = 1
TabColorNormal_0 = 65280
TabDrawGridLine_0 = 0
TabSelectDrawColor_0 = 1
TabSelectUseColor_0 = 1
TabSelectUseAlpha_0 = 0
TabSelectColorNormal_0 = 16711680
TabName_1 = "Two"
TabDrawUseColor_1 = 2
TabColorGradientStart_1 = 255
TabColorGradientEnd_1 = 16711680
TabGradDrawHeight_1 = 1
TabDrawGridLine_1 = 0
TabSelectDrawColor_1 = 0
TabName_2 = "Three"
TabDrawUseColor_2 = 3
TabColorGradientStart_2 = 255
TabColorGradientCenter_2 = 65280
TabColorGradientEnd_2 = 16711680
TabGradDrawHeight_2 = 1
TabDrawGridLine_2 = 0
TabSelectDrawColor_2 = 0

INI
  start_zelk || return
  local top=$((origin_y + 30))
  sleep 1
  near "plain background" "$(pixel $((origin_x + 90)) $((top + 90)))" "0,255,0"
  near "plain selection on the cursor cell" "$(pixel $((origin_x + 30)) $((top + 50)))" "0,0,255"
  driver key 0x4E >/dev/null
  poll 5 '1 3' tab >/dev/null
  sleep 1
  near "two colours, first row" "$(pixel $((origin_x + 200)) $((top + 1)))" "255,0,0"
  near "two colours, last row" "$(pixel $((origin_x + 200)) $((top + 298)))" "0,0,255"
  near "two colours, no selection" "$(pixel $((origin_x + 30)) $((top + 1)))" "255,0,0"
  driver key 0x4E >/dev/null
  poll 5 '2 3' tab >/dev/null
  sleep 1
  near "three colours, first row" "$(pixel $((origin_x + 200)) $((top + 1)))" "255,0,0"
  near "three colours, middle row" "$(pixel $((origin_x + 200)) $((top + 150)))" "0,255,0"
  near "three colours, last row" "$(pixel $((origin_x + 200)) $((top + 298)))" "0,0,255"
  close_zelk
}

# Whether the colour "r,g,b" $1 lies within 40 of $2 in every channel.
is_near() {
  local g w i
  IFS=, read -r -a g <<<"$1"
  IFS=, read -r -a w <<<"$2"
  for i in 0 1 2; do
    local d=$(( ${g[i]:-999} - ${w[i]} ))
    [ ${d#-} -le 40 ] || return 1
  done
}

# Waits up to $2 seconds for the screen pixel at $3, $4 to come near the colour $5.
wait_near() {
  local end=$((SECONDS + $2)) got=
  while [ $SECONDS -le $end ]; do
    got=$(pixel "$3" "$4")
    is_near "$got" "$5" && return 0
    sleep 0.2
  done
  fail "$1: expected about '$5', got '$got'"
}

# Clicks button $2 of the dialog titled $1.
press() { wine_run "$bin/tests/ui/window_driver.exe" press "$1" 5 "$2" || fail "no dialog '$1' for button $2"; }

# The tab background dialog of the running program, pressed by the driver: a bitmap
# applied without closing, Cancel bringing the plain colour back, OK keeping the bitmap.
scenario_tab_background() {
  { printf '[Info]\n\n'; tab_info Pic; } | write_ini
  convert -size 400x400 xc:'#00FF00' BMP3:"$work/green.bmp" || { fail "no picture made"; return; }
  local picture title="タブ背景情報設定"
  picture="Z:${work//\//\\}\\green.bmp"
  start_zelk || return
  local x=$((origin_x + 90)) y=$((origin_y + 30 + 90))
  wait_near "plain tab" 10 $x $y "255,0,0"
  driver post 0x111 1085 0 >/dev/null
  wine_run "$bin/tests/ui/window_driver.exe" settext "$title" 20 279 "$picture" ||
    { fail "the background dialog did not open"; return; }
  press "$title" 277   # 背景画像を使用する
  press "$title" 287   # 一時適用
  wait_near "applied without closing" 15 $x $y "0,255,0"
  import -window root "$work/tab_background.png" 2>/dev/null
  press "$title" 286   # Cancel
  wait_near "Cancel brings the plain colour back" 15 $x $y "255,0,0"
  driver post 0x111 1085 0 >/dev/null
  wine_run "$bin/tests/ui/window_driver.exe" settext "$title" 20 279 "$picture" ||
    { fail "the background dialog did not open again"; return; }
  press "$title" 277
  press "$title" 285   # OK
  wait_near "OK keeps the bitmap" 15 $x $y "0,255,0"
  close_zelk
  check "saved bitmap use" "$(saved_value TabUseBitmap_0)" "1"
  case "$(saved_value TabBitmapPath_0)" in
    *green.bmp*) ;;
    *) fail "saved bitmap path: $(saved_value TabBitmapPath_0)" ;;
  esac
}

scenario_run_modes() {
  { printf '[Info]\n\n'; tab_info Main; } | write_ini
  start_zelk /view || return
  check "title in /view" "$(xdotool getwindowname "$xwindow")" "Zelk(View - Mode)"
  close_zelk
  cmp -s "$work/default.ini" "$work/default.ini.start" || fail "/view wrote the settings file"
  [ -f "$work/default.ini.bak" ] && fail "/view made a backup"
  start_zelk /mobile || return
  check "title in /mobile" "$(xdotool getwindowname "$xwindow")" "Zelk(Mobile - Mode)"
  close_zelk
  check "saved in /mobile" "$(saved_value TabName_0)" '"Main"'
}

# Waits up to 20 s for zelk's dialog of that title, closes it with Escape and waits until it
# has gone; false when it never showed or did not close.
close_dialog() {
  local title=$1 window= end=$((SECONDS + 20))
  while [ -z "$window" ] && [ $SECONDS -le $end ]; do
    window=$(xdotool search --name "^$title\$" 2>/dev/null | head -n 1)
    [ -n "$window" ] || sleep 0.1
  done
  [ -n "$window" ] || return 1
  # A key that arrives before the dialog has the focus is lost on a loaded machine: the
  # Escape is sent again each second until the dialog is gone.
  local tries=0
  end=$((SECONDS + 20))
  while xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
    [ $SECONDS -le $end ] || return 1
    if [ $((tries % 10)) -eq 0 ]; then
      xdotool windowfocus "$window" >/dev/null 2>&1
      xdotool key Escape >/dev/null 2>&1
    fi
    tries=$((tries + 1))
    sleep 0.1
  done
}

# The search hotkey (Ctrl+Alt+F here) opens the search dialog; in /view the entry editor
# refuses with 869; the about box opens from command 41.
scenario_finder_dialogs() {
  { printf '[Info]\nFileCheck = 0\nDialogSearchHotKey = %d\n\n' $((0x46 | 0x600)); tab_info Main
    printf '[Tab_Main]\nMain_Total = 1\n'; entry Main 0 'C:\nowhere\alpha.exe'; printf '\n'; } | write_ini
  start_zelk || return
  sleep 0.5
  driver keys 0x11+0x12+0x46 >/dev/null   # SendInput, as a user types it
  close_dialog 検索ダイアログ || fail "the search hotkey opened no search dialog"
  driver post 0x111 41 0 >/dev/null
  close_dialog バージョン情報 || fail "command 41 opened no about box"
  close_zelk
  check "hotkey kept" "$(saved_value DialogSearchHotKey)" "$((0x46 | 0x600))"
  start_zelk /view || return
  driver post 0x111 1029 0 >/dev/null
  text=$(driver box 10)
  case "$text" in *"Viewモードでは登録情報の編集は行えません"*) ;; *) fail "editor in /view: got '$text'" ;; esac
  close_zelk
}

scenario_drop_shift() {
  local script=$work/echo.bat marker=$work/arguments.txt
  printf '@echo %%*> "Z:%s"\r\n' "${marker//\//\\}" >"$script"
  { printf '[Info]\nFileCheck = 0\n\n'; tab_info Main
    printf '[Tab_Main]\nMain_Total = 1\n'; entry Main 0 "Z:${script//\//\\}"; printf '\n'; } | write_ini
  mkdir -p "$work/files"
  : >"$work/files/一.txt"
  : >"$work/files/two.txt"
  start_zelk || return
  cc -o "$work/xdnd_drop" "$ZELK_SOURCE_DIR/tests/ui/xdnd_drop.c" -lX11 || { fail "xdnd_drop does not build"; return; }
  # The first cell holds the script; Shift is held on the X side while the files drop.
  xdotool mousemove $((origin_x + 30)) $((origin_y + 60)) click 1
  sleep 0.3
  xdotool keydown shift
  "$work/xdnd_drop" "$xwindow" $((origin_x + 30)) $((origin_y + 60)) "$work/files/一.txt" "$work/files/two.txt" ||
    fail "the drop was not accepted"
  xdotool keyup shift
  local end=$((SECONDS + 15))
  while [ ! -s "$marker" ] && [ $SECONDS -le $end ]; do sleep 0.1; done
  [ -s "$marker" ] || fail "the entry was not started with the dropped files"
  local arguments
  arguments=$(iconv -f CP932 -t UTF-8 "$marker" | tr -d '\r')
  case "$arguments" in *'一.txt"'*'two.txt"'*) ;; *) fail "arguments: got '$arguments'" ;; esac
  close_zelk
  check "nothing registered by a Shift drop" "$(saved_value Main_Total)" "1"
}

# The popup launcher through its hotkey and the wheel, file hotkeys and their list. The launch
# helper records how it was started; Ctrl+Alt+J is held by another process during the start.
probe_report() {
  local end=$((SECONDS + 15))
  while [ ! -s "$work/probe.txt" ] && [ $SECONDS -le $end ]; do sleep 0.1; done
  tr -d '\r' <"$work/probe.txt" 2>/dev/null
  rm -f "$work/probe.txt"
}
scenario_popup() {
  cp "$bin/tests/launch/launch_probe.exe" "$work/probe.exe"
  cp "$bin/bin/zelk_hook_x64.dll" "$work/"
  local wwork="Z:${work//\//\\}" ctrl_alt=0x11+0x12
  export ZELK_LAUNCH_PROBE_OUT="$wwork\\probe.txt"
  { printf '[Info]\nFileCheck = 0\nSort = 0\nPopupMenuHotKey = 1616\nPopupMenuExecuteInc = 0\nUseMouseWheelDblClk = 1\n\n'
    tab_info One Empty Three
    printf '[Tab_One]\nOne_Total = 1\n'; entry One 0 "$wwork\\probe.exe" 'alpha beta'; printf '\n'
    printf '[Tab_Three]\nThree_Total = 2\n'; entry Three 0 'C:\nowhere\plain.exe'
    entry Three 1 'C:\nowhere\admin.exe' | sed 's/AdminExecute_1 = 0/AdminExecute_1 = 1/'; printf '\n'
    printf '[HotKey]\nHotKey_1 = 1612\nHotKeyFilePath_1 = "%s"\n' "${wwork//\\/\\\\}\\\\probe.exe"
    printf 'HotKey_2 = 884\nHotKeyFilePath_2 = "C:\\\\nowhere\\\\f5.exe"\n'
    printf 'HotKey_3 = 1610\nHotKeyFilePath_3 = "C:\\\\nowhere\\\\j.exe"\nHotkeyListHotKey = 1608\n\n'; } | write_ini
  driver holdkey 3 0x4A 30 >"$work/holder.txt" &
  local holder=$!
  local end=$((SECONDS + 10))
  until grep -q held "$work/holder.txt" 2>/dev/null || [ $SECONDS -gt $end ]; do sleep 0.1; done
  start_box=1 start_zelk || { kill $holder; return; }
  kill $holder 2>/dev/null; wait $holder 2>/dev/null
  case "$start_box_text" in *'j.exe のホットキー設定に失敗しました'*) ;; *) fail "message 792 expected, got '$start_box_text'" ;; esac

  # Hotkey 230, then Down, Right and Enter: the first entry of the first tab, with its parameters.
  driver keys $ctrl_alt+0x50 >/dev/null
  check "popup by its hotkey" "$(poll 5 1 menu)" "1"
  driver keys 0x28 0x27 0x0D >/dev/null
  local report
  report=$(probe_report)
  case "$report" in *$'arg=alpha\narg=beta'*) ;; *) fail "entry started with its parameters: got '$report'" ;; esac
  check "popup closed after the launch" "$(poll 5 0 menu)" "0"

  # The third tab's submenu opens with its first entry selected; the second runs as administrator.
  # The started program may take the focus for a moment; the hotkey is pressed again then.
  xdotool mousemove 600 300 >/dev/null 2>&1
  sleep 1
  driver keys $ctrl_alt+0x50 >/dev/null
  poll 3 1 menu >/dev/null || driver keys $ctrl_alt+0x50 >/dev/null
  check "popup again" "$(poll 5 1 menu)" "1"
  driver keys 0x28 0x28 0x28 0x27 >/dev/null
  sleep 0.5
  local submenu
  submenu=$(driver menus | sort -n | tail -n 1)
  import -window root "$work/popup.png" 2>/dev/null
  read -r left top _ _ <<<"$submenu"
  near "administrator entry, unselected" "$(pixel $((left + 21)) $((top + 3 + 20 + 10)))" "122,84,90"
  near "selected entry" "$(pixel $((left + 21)) $((top + 3 + 10)))" "42,68,138"
  driver keys 0x1B 0x1B 0x1B >/dev/null
  check "popup closed by Escape" "$(poll 5 0 menu)" "0"

  # The list hotkey shows one list however often it is pressed.
  driver keys $ctrl_alt+0x48 $ctrl_alt+0x48 >/dev/null
  text=$(driver box 5)
  case "$text" in *'HotKey: Shift + Ctrl +F5'*'FilePath: C:\nowhere\f5.exe'*) ;; *) fail "hotkey list: got '$text'" ;; esac
  text=$(driver box 1)
  [ -n "$text" ] && fail "a second hotkey list: '$text'"

  # A file hotkey starts its file in the file's folder.
  driver keys $ctrl_alt+0x4C >/dev/null
  report=$(probe_report)
  case "$report" in *probe.exe*"cwd=$wwork"*) ;; *) fail "file hotkey: got '$report'" ;; esac

  # A wheel double click over another program's window.
  driver wheel2 700 600 >/dev/null &
  local clicker=$!
  check "popup by a wheel double click" "$(poll 8 1 menu)" "1"
  wait $clicker
  driver post 0x1F 0 0 >/dev/null
  poll 5 0 menu >/dev/null
  close_zelk
  check "no count without PopupMenuExecuteInc" "$(saved_value One_Count_0)" "0"

  # Double clicks off, the long press on, counting on.
  sed -i 's/^PopupMenuExecuteInc = 0/PopupMenuExecuteInc = 1/; s/^UseMouseWheelDblClk = 1/UseMouseWheelDblClk = 0/; s/^UseMouseWheelTimer = 0/UseMouseWheelTimer = 1/' "$work/default.ini"
  start_zelk || return
  driver wheel2 700 600 >/dev/null
  sleep 0.5
  check "no popup by a double click while it is off" "$(driver menu)" "0"
  driver wheelhold $((origin_x + 150)) $((origin_y + 150)) 300 >/dev/null
  sleep 0.7
  check "no popup after 300 ms" "$(driver menu)" "0"
  # Polled every 200 ms and opened from 400 ms on: a hold well past that leaves a loaded
  # machine room for late timer ticks.
  driver wheelhold $((origin_x + 150)) $((origin_y + 150)) 1500 >/dev/null
  check "popup after a hold of 1.5 s" "$(poll 5 1 menu)" "1"
  sleep 0.5
  check "one popup" "$(driver menus | wc -l)" "1"
  driver post 0x1F 0 0 >/dev/null
  poll 5 0 menu >/dev/null
  driver keys $ctrl_alt+0x50 >/dev/null
  poll 5 1 menu >/dev/null
  driver keys 0x28 0x27 0x0D >/dev/null
  report=$(probe_report)
  [ -n "$report" ] || fail "the entry did not start the second time"
  close_zelk
  check "counted with PopupMenuExecuteInc" "$(saved_value One_Count_0)" "1"
  unset ZELK_LAUNCH_PROBE_OUT
}

# A start without cache files: the window shows at once while the icons are fetched behind
# it; closing at once (icons still pending) ends the program cleanly with every entry saved,
# and a run that lets the fetching finish writes both icon caches.
scenario_cold_icons() {
  local programs=() p n
  for p in "$WINEPREFIX"/drive_c/windows/system32/*.exe; do programs+=("C:\\windows\\system32\\$(basename "$p")"); done
  [ ${#programs[@]} -gt 10 ] || { fail "no programs in the prefix"; return; }
  {
    printf '[Info]\nFileCheck = 0\n\n'
    tab_info One Two
    for tab in One Two; do
      printf '[Tab_%s]\n%s_Total = 60\n' "$tab" "$tab"
      for n in $(seq 0 59); do entry "$tab" "$n" "${programs[$((n % ${#programs[@]}))]}"; done
      printf '\n'
    done
  } | write_ini
  use_cache=1
  start_zelk || { use_cache=0; return; }
  close_zelk
  check "entries saved after closing with icons pending" "$(saved_value Two_Total)" "60"
  start_zelk || { use_cache=0; return; }
  sleep 2
  close_zelk
  use_cache=0
  local archive size
  for archive in Cache.arc CacheSmall.arc; do
    size=$(stat -c %s "$work/Cache/$archive" 2>/dev/null || echo 0)
    [ "$size" -gt 1000 ] || fail "$archive was not written ($size bytes)"
  done
  check "entries saved" "$(saved_value One_Total)" "60"
}

# Small damaged or hand-edited files, one run each: after a start and a close either every
# entry is still in default.ini, or a complete copy of the original lies beside it and the
# user was told its name; a second run keeps that copy and the .bak of the state before it.
settings_case() {
  local name=$1 kept=$2 expect=$3
  local entries='[Tab_Main]\nMain_Total = %s\nMain_FilePath_0 = "C:\\\\one.exe"\nMain_FilePath_1 = "C:\\\\two.exe"\n\n'
  case "$name" in
    tab_count) printf '[Info]\n\n[TabInfo]\nTabCount = -5\nTabName_0 = "Main"\n\n'; printf "$entries" 2 ;;
    total) printf '[Info]\n\n'; tab_info Main; printf "$entries" -1 ;;
    no_value) printf '[Info]\nTopMost =\nFilterExtensions =\n\n'; tab_info Main; printf "$entries" 2 ;;
    lead_byte) printf '[TabInfo]\nTabCount = 1\nTabName_0 = "T2\x81"\n\n[Tab_T2\x81]\nT2\x81_Total = 1\n'
               printf 'T2\x81_FilePath_0 = "C:\\\\one.exe"\n\n' ;;
    utf16) printf '\xff\xfe[\0I\0n\0f\0o\0]\0\r\0\n\0' ;;
    zero_byte) printf '[Info]\n\0\n'; tab_info Main; printf "$entries" 2 ;;
    random) head -c 200000 /dev/urandom ;;
    empty) ;;
    long_path) printf '[Info]\n\n'; tab_info Main
               printf '[Tab_Main]\nMain_Total = 2\nMain_FilePath_0 = "C:\\\\%0600d"\n' 0
               printf 'Main_FilePath_1 = "C:\\\\two.exe"\n\n' ;;
  esac | sed 's/$/\r/' >"$work/default.ini"
  if [ "$name" = utf16 ] || [ "$name" = random ]; then
    case "$name" in utf16) printf '\xff\xfe[\0I\0n\0f\0o\0]\0\r\0\n\0' ;; random) head -c 200000 /dev/urandom ;; esac >"$work/default.ini"
  fi
  cp "$work/default.ini" "$work/original.ini"
  told=
  if [ -n "$kept" ]; then
    start_box=1 start_zelk || return
    told=$start_box_text
  else
    start_zelk || return
  fi
  close_zelk
  if [ -n "$kept" ]; then
    local copy
    copy=$(cd "$work" && ls default.ini."$kept"-* 2>/dev/null | head -n 1)
    [ -n "$copy" ] || { fail "$name: no default.ini.$kept-* beside the file"; return; }
    cmp -s "$work/$copy" "$work/original.ini" || fail "$name: $copy is not the original"
    case "$told" in *"$copy"*) ;; *) fail "$name: the message does not name $copy: '$told'" ;; esac
  else
    [ -z "$told" ] || fail "$name: unexpected message '$told'"
    cmp -s "$work/default.ini.bak" "$work/original.ini" || fail "$name: .bak is not the original"
    case "$(saved)" in *"$expect"*) ;; *) fail "$name: '$expect' is not in the saved file" ;; esac
  fi
  cp "$work/default.ini" "$work/after_first.ini"
  told=
  start_zelk || return
  close_zelk
  cmp -s "$work/default.ini.bak" "$work/after_first.ini" || fail "$name: the second run's .bak is not the state before it"
  if [ -n "$kept" ]; then
    cmp -s "$work/$(cd "$work" && ls default.ini."$kept"-* | head -n 1)" "$work/original.ini" ||
      fail "$name: the second run changed the kept copy"
  fi
}

scenario_settings_files() {
  local c
  # name, kind of kept copy ("" when nothing needs keeping), text the saved file must hold
  for c in "tab_count||two.exe" "total||two.exe" "no_value||TopMost = 0" "lead_byte||one.exe" \
           "utf16|unread|" "zero_byte|unread|" "random|unread|" "empty|unread|" "long_path|kept|"; do
    settings_case "${c%%|*}" "$(echo "$c" | cut -d'|' -f2)" "${c##*|}"
    rm -f "$work"/default.ini*
  done
}

# A small file system of its own, mapped as drive G: with the program in its root.
disk=
mount_disk() {
  disk=$work/disk
  mkdir -p "$disk"
  mount -t tmpfs -o size=$1 tmpfs "$disk" || { fail "cannot mount a tmpfs (needs root)"; disk=; return 1; }
  ln -sfn "$disk" "$WINEPREFIX/dosdevices/g:"
}
# Room for the program, its files and a little more: a fixed size broke the scenarios as
# soon as the (unoptimised) program outgrew it.
disk_room() { echo $(($(stat -c %s "$bin/bin/zelk.exe") + 2 * 1024 * 1024)); }
unmount_disk() {
  [ -n "$disk" ] || return 0
  rm -f "$WINEPREFIX/dosdevices/g:"
  umount "$disk" 2>/dev/null
  disk=
}

settings_with_entries() {
  { printf '[Info]\nSort = 0\n\n'; tab_info Main
    printf '[Tab_Main]\nMain_Total = 1\n'; entry Main 0 'C:\one.exe'; printf '\n'; } | write_ini
}

scenario_full_disk() {
  settings_with_entries
  mount_disk "$(disk_room)" || return
  cp "$work/default.ini" "$disk/default.ini"
  # Only the start-up is let in; then the disk is filled to the last byte.
  home=$disk exe='G:\zelk.exe' start_zelk || { unmount_disk; return; }
  dd if=/dev/zero of="$disk/filler" bs=4k >/dev/null 2>&1
  driver post 0x111 21 0 >/dev/null   # sort by name: a change to save
  driver post 0x111 18 0 >/dev/null
  local box first next= until
  first=$(driver box 20 -1)
  # Retry while the disk is still full: the same question comes again, in a new box.
  box=$(driver box 20 4)
  case "$box" in *'G:\default.ini'*'ディスクの空き容量が不足しています'*) ;; *) fail "first message: '$box'" ;; esac
  until=$((SECONDS + 20))
  while { [ -z "$next" ] || [ "$next" = "$first" ]; } && [ $SECONDS -le $until ]; do next=$(driver box 1 -1); done
  # Looked at without an answer (button 0) while the disk is still full.
  box=$(driver box 20 0)
  case "$box" in *'G:\default.ini'*) ;; *) fail "a retry on the full disk did not ask again: '$box'" ;; esac
  cmp -s "$disk/default.ini" "$work/default.ini.start" || fail "default.ini is not the old document on the full disk"
  # Space is freed while it is open; its Retry saves.
  rm -f "$disk/filler"
  driver box 5 4 >/dev/null
  driver gone 20 || fail "zelk did not close after the successful retry"
  wait_zelk
  check "sort saved after freeing space" "$(iconv -f CP932 -t UTF-8 "$disk/default.ini" | tr -d '\r' | sed -n 's/^Sort = //p')" "1"
  cmp -s "$disk/default.ini.bak" "$work/default.ini.start" || fail ".bak is not the file as it was at start"
  unmount_disk
}

scenario_read_only_folder() {
  settings_with_entries
  mount_disk "$(disk_room)" || return
  cp "$work/default.ini" "$disk/default.ini"
  cp "$bin/bin/zelk.exe" "$disk/"
  printf '[System]\r\nMutex=0\r\nUseCache=0\r\n' >"$disk/sys.ini"
  mount -o remount,ro "$disk" || { fail "cannot make the tmpfs read-only"; unmount_disk; return; }
  home=$disk exe='G:\zelk.exe' start_zelk 2>/dev/null || { unmount_disk; return; }
  driver post 0x111 21 0 >/dev/null
  driver post 0x111 18 0 >/dev/null
  local box
  box=$(driver box 20 2)   # IDCANCEL: quit without saving
  case "$box" in *'G:\default.ini'*'保存に失敗しました'*) ;; *) fail "message: '$box'" ;; esac
  driver gone 20 || fail "zelk did not close after Cancel"
  wait_zelk
  cmp -s "$disk/default.ini" "$work/default.ini" || fail "default.ini changed in the read-only folder"
  unmount_disk
}

# Scenarios of other areas, in files that use the helpers above.
for file in ${ZELK_E2E_SCENARIO_FILES:-}; do
  source "$file"
done

source "$ZELK_SOURCE_DIR/tests/ui/states_scenarios.sh"

for scenario in "${scenarios[@]}"; do
  declare -F "scenario_$scenario" >/dev/null || { echo "unknown scenario $scenario"; exit 2; }
done
xdotool search --sync --name '^ZelkE2EKeeper: never shown$' >/dev/null 2>&1 &
keeper_pid=$!
for scenario in "${scenarios[@]}"; do
  work=$bin/tests/ui/e2e/$scenario
  rm -rf "$work"
  mkdir -p "$work"
  before=$failures
  "scenario_$scenario"
  cleanup
  [ $failures -eq $before ] && echo "PASS [$scenario]"
done
stop_keeper
[ $failures -eq 0 ]
