# End-to-end scenarios of the sync dialogs, sourced by tests/ui/window_e2e.sh
# (ZELK_E2E_SCENARIO_FILES) with its helpers: real X drops with Ctrl held, message boxes and
# dialogs answered from another process.

# Drops the given Unix paths on the grid with Ctrl held; the drop runs in the background
# (its handler waits for the box) and ctrl_drop_done lets Ctrl go and waits for it. A click
# first gives the window the keyboard, whose state the drop handler reads.
ctrl_drop() {
  xdotool mousemove $((origin_x + 100)) $((origin_y + 100)) click 1
  sleep 0.3
  xdotool keydown ctrl
  "$work/xdnd_drop" "$xwindow" $((origin_x + 100)) $((origin_y + 100)) "$@" &
  dropper=$!
}
# Presses a button of a zelk dialog titled $1 once it is up.
press_in() {
  wine_run "$bin/tests/ui/window_driver.exe" press "$1" 15 "$2" >/dev/null || fail "no dialog '$1' to press $2 in"
}
ctrl_drop_done() {
  xdotool keyup ctrl
  wait "$dropper" || fail "the drop was not accepted"
}

scenario_sync_ctrl_drop() {
  { printf '[Info]\nFilterFile = 0\nAddMultiFile = 0\n\n'; tab_info Main; } | write_ini
  mkdir -p "$work/files/one" "$work/files/two" "$work/files/bound"
  start_zelk || return
  cc -o "$work/xdnd_drop" "$ZELK_SOURCE_DIR/tests/ui/xdnd_drop.c" -lX11 || { fail "xdnd_drop does not build"; return; }
  local text settings="ディレクトリ同期設定ダイアログ"

  # One folder: Yes opens the settings with the folder, Cancel keeps the old block.
  ctrl_drop "$work/files/one"
  text=$(driver box 15 6)
  case "$text" in *'files\one'*'上記ディレクトリを タブ“Main”の同期対象として設定を行いますか？'*) ;;
    *) fail "message 849 expected, got '$text'" ;; esac
  xdotool keyup ctrl
  press_in "$settings" 177
  ctrl_drop_done

  # No registers the folder as a plain drop.
  ctrl_drop "$work/files/one"
  text=$(driver box 15 7)
  [ -n "$text" ] || fail "no question for the second drop"
  ctrl_drop_done

  # Yes and "現設定で今すぐ同期する" bind the folder and start syncing it.
  ctrl_drop "$work/files/bound"
  driver box 15 6 >/dev/null || fail "no question for the folder to bind"
  xdotool keyup ctrl
  press_in "$settings" 180
  ctrl_drop_done
  sleep 0.5

  # The tab syncs now: message 850, and No leaves the tab as it is.
  ctrl_drop "$work/files/two"
  text=$(driver box 15 7)
  case "$text" in *'タブ“Main”は同期中の為、同期設定は行えません'*'files\two'*) ;;
    *) fail "message 850 expected, got '$text'" ;; esac
  ctrl_drop_done

  # Two folders register without a question.
  ctrl_drop "$work/files/one" "$work/files/two"
  xdotool keyup ctrl
  wait "$dropper" || fail "the drop of two folders was not accepted"
  text=$(driver box 2)
  [ -z "$text" ] || fail "two folders asked '$text'"
  sleep 0.5
  close_zelk
  check "entries: one (No), then one and two" "$(saved_value Main_Total)" "3"
  case "$(saved_value TabSyncDirPath_0)" in *'files\\bound"') ;;
    *) fail "sync folder saved as '$(saved_value TabSyncDirPath_0)'" ;; esac
}
