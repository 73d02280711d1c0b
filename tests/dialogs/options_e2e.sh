# End-to-end scenarios of the options sheet and the entry commands, run by
# tests/ui/window_e2e.sh (ZELK_E2E_SCENARIO_FILES) with its helpers.
odriver() { wine_run "$bin/tests/dialogs/options_driver.exe" "$@" | tr -d '\r'; }
# Waits up to $1 seconds for an options_driver query to print the expected text.
opoll() {
  local seconds=$1 expected=$2 got=
  shift 2
  local end=$((SECONDS + seconds))
  while [ $SECONDS -le $end ]; do
    got=$(odriver "$@")
    [ "$got" = "$expected" ] && { echo "$got"; return 0; }
    sleep 0.1
  done
  echo "$got"
  return 1
}

# Waits until the sheet has gone.
sheet_closed() {
  local end=$((SECONDS + 15))
  while [ $SECONDS -le $end ]; do
    [ -z "$(odriver page 0)" ] && return 0
    sleep 0.1
  done
  return 1
}

# Waits until zelk shows no message box, so that the next command does not run inside the
# closing box's message loop.
box_gone() {
  local end=$((SECONDS + 10))
  while [ $SECONDS -le $end ]; do
    [ -z "$(driver box 0.05 -1)" ] && return 0
    sleep 0.1
  done
  return 1
}

scenario_options_sheet() {
  { printf '[Info]\nAlpha = 230\nAddFileLimit = 1\nAddFileLimitCount = 50\n\n'; tab_info Main; } | write_ini
  start_zelk || return
  check "alpha at start" "$(opoll 5 230 alpha)" "230"
  driver post 0x111 28 0 >/dev/null
  check "command 28 opens at" "$(odriver page 20)" "スタイル"
  odriver button 2 >/dev/null
  sheet_closed || fail "the sheet stayed after Cancel"

  driver post 0x111 27 0 >/dev/null
  check "command 27 opens at" "$(odriver page 20)" "通常設定"
  odriver slide 80 >/dev/null
  check "slider preview" "$(opoll 5 80 alpha)" "80"
  import -window root "$work/options_sheet.png" 2>/dev/null
  odriver button 2 >/dev/null
  sheet_closed || fail "the sheet stayed after Cancel"
  check "Cancel restores the alpha" "$(opoll 5 230 alpha)" "230"

  check "no start-up shortcut yet" "$(odriver startup)" "none"
  driver post 0x111 27 0 >/dev/null
  odriver page 20 >/dev/null
  odriver click 195 >/dev/null
  odriver button 1 >/dev/null
  sheet_closed || fail "the sheet stayed after OK"
  check "the shortcut starts with" "$(opoll 10 /startup startup)" "/startup"
  driver post 0x111 27 0 >/dev/null
  odriver page 20 >/dev/null
  odriver click 195 >/dev/null
  odriver button 1 >/dev/null
  sheet_closed || fail "the sheet stayed after OK"
  check "unticked deletes it" "$(opoll 10 none startup)" "none"
  close_zelk
  check "saved alpha" "$(saved_value Alpha)" "230"
}

scenario_entry_commands() {
  local a="C:\\windows\\notepad.exe" b="C:\\windows\\regedit.exe"
  { printf '[Info]\nDeleteCheck = 1\nSort = 0\n\n'; tab_info A B
    printf '[Tab_A]\nA_Total = 2\n'; entry A 0 "$a"; entry A 1 "$b"; printf '\n'
    printf '[Tab_B]\nB_Total = 0\n\n'; } | write_ini
  start_zelk || return
  driver post 0x111 1028 0 >/dev/null
  check "question" "$(driver box 20 7)" "$a を削除してもよろしいですか?"
  box_gone || fail "the question stayed after No"
  driver post 0x111 1028 0 >/dev/null
  check "question again" "$(driver box 20 6)" "$a を削除してもよろしいですか?"
  box_gone || fail "the question stayed after Yes"
  close_zelk
  check "No kept it, Yes deleted it" "$(saved | grep -c '_FilePath_')" "1"
  check "what is left" "$(saved_value A_FilePath_0)" "\"${b//\\/\\\\}\""
}
