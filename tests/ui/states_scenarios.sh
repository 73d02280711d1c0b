# Scenarios of the window states (sourced by window_e2e.sh): the tray icon, the call-up
# hotkey, dragging, automatic hiding and the opacity of the real window.

# Waits up to $1 seconds for the window's top-left corner to be "$2 $3"; prints the last rect.
poll_corner() {
  local end=$((SECONDS + $1)) got=
  while [ $SECONDS -le $end ]; do
    got=$(driver rect)
    [ "${got% * *}" = "$2 $3" ] && { echo "$got"; return 0; }
    sleep 0.1
  done
  echo "$got"
  return 1
}

# Shows a window of another process in front for $1 seconds; returns once it has the focus.
front_pid=
take_front() {
  driver front "$1" >"$work/front.txt" &
  front_pid=$!
  local end=$((SECONDS + 10))
  until grep -q front "$work/front.txt" 2>/dev/null || [ $SECONDS -gt $end ]; do sleep 0.1; done
}
drop_front() {
  [ -n "$front_pid" ] && kill "$front_pid" 2>/dev/null && wait "$front_pid" 2>/dev/null
  front_pid=
}

scenario_tray() {
  # Away from the top-left corner, where Wine shows its tray window.
  { printf '[Info]\nMainWindowPosX_0 = 400\nMainWindowPosY_0 = 300\n\n'; tab_info Main; } | write_ini
  start_zelk || return
  driver post 0x112 0xF060 0 >/dev/null   # the caption's close button hides
  check "hidden" "$(poll 5 0 visible)" "0"
  driver post 0x8064 4 0x202 >/dev/null   # left button up on the icon
  check "shown by the icon" "$(poll 5 1 visible)" "1"
  driver post 0x112 0xF060 0 >/dev/null
  poll 5 0 visible >/dev/null
  driver post 0x8064 4 0x205 >/dev/null   # right button up: the main menu at the pointer
  check "main menu from the icon" "$(poll 5 1 menu)" "1"
  check "shown with its menu" "$(driver visible)" "1"
  driver post 0x1F 0 0 >/dev/null
  check "menu closed" "$(poll 5 0 menu)" "0"
  # A real click on the icon in Wine's own tray window.
  driver post 0x112 0xF060 0 >/dev/null
  poll 5 0 visible >/dev/null
  local tray
  tray=$(xdotool search --onlyvisible --name '^Wine System Tray$' 2>/dev/null | head -n 1)
  if [ -z "$tray" ]; then
    fail "no Wine System Tray window for the icon"
  else
    eval "$(xdotool getwindowgeometry --shell "$tray")"
    # The icon sits below the tray window's caption, at its left.
    xdotool mousemove $((X + 12)) $((Y + 32)) click 1
    check "shown by a click on the tray icon" "$(poll 10 1 visible)" "1"
  fi
  close_zelk
}

scenario_call_up() {
  # Shift+Ctrl+Z calls the window up.
  { printf '[Info]\nMainHotKey = 858\n\n'; tab_info Main; } | write_ini
  start_zelk || return
  local before
  before=$(driver rect)
  xdotool mousemove 420 380
  driver keys 0x10+0x11+0x5A >/dev/null
  poll_corner 10 420 380 >/dev/null || fail "the corner did not come to the pointer: $(driver rect)"
  take_front 20
  poll_corner 10 ${before% * *} >/dev/null || fail "not back at '$before' after the focus went: $(driver rect)"
  drop_front
  # Closed while it stands at the pointer, the window keeps the place it came from.
  xdotool mousemove 500 420
  driver keys 0x10+0x11+0x5A >/dev/null
  poll_corner 10 500 420 >/dev/null || fail "no second call-up: $(driver rect)"
  close_zelk
  check "the place before the call-up is saved" "$(saved_value MainWindowPosX_0) $(saved_value MainWindowPosY_0)" \
    "${before% * *}"
}

scenario_drag() {
  { printf '[Info]\n\n'; tab_info Main; } | write_ini
  start_zelk || return
  local left top right bottom step
  read -r left top right bottom <<<"$(driver rect)"
  xdotool mousemove $((left + 100)) $((top + 150)) mousedown 1
  for step in 1 2 3 4; do xdotool mousemove_relative -- 10 5; sleep 0.1; done
  xdotool mouseup 1
  poll_corner 10 $((left + 40)) $((top + 20)) >/dev/null || fail "dragged by (40, 20): $(driver rect)"
  # Close to the right edge of the screen the window snaps flush and goes no further.
  local width=$((right - left))
  driver post 0x112 0xF060 0 >/dev/null
  driver post 0x8064 4 0x202 >/dev/null
  poll 5 1 visible >/dev/null
  read -r left top right bottom <<<"$(driver rect)"
  local start_left=$((1280 - width - 8))
  xdotool mousemove $((left + 100)) $((top + 150)) mousedown 1
  xdotool mousemove_relative -- $((start_left - left)) 0
  sleep 0.2
  for step in 1 2 3; do xdotool mousemove_relative -- 6 0; sleep 0.1; done
  xdotool mouseup 1
  check "flush with the right edge" "$(poll 10 "$((1280 - width)) $top" rect | cut -d' ' -f1,2)" "$((1280 - width)) $top"
  close_zelk
}

scenario_auto_hide() {
  { printf '[Info]\nMainWindowAutoHide = 1\n\n'; tab_info Main; } | write_ini
  start_zelk || return
  local left top right bottom
  read -r left top right bottom <<<"$(driver rect)"
  xdotool mousemove 1200 1000
  take_front 30
  check "hidden once the pointer left" "$(poll 10 0 visible)" "0"
  xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2))
  check "shown when the pointer enters its place" "$(poll 10 1 visible)" "1"
  drop_front
  close_zelk
  check "saved" "$(saved_value MainWindowAutoHide)" "1"
}

scenario_transparency() {
  local alpha expected
  for alpha in 20 19 200; do
    { printf '[Info]\nAlpha = %d\n\n' "$alpha"; tab_info Main; } | write_ini
    start_zelk || return
    expected=$alpha
    [ "$alpha" -lt 20 ] && expected=255
    check "opacity for Alpha $alpha" "$(driver alpha)" "$expected"
    close_zelk
  done
}
