# End-to-end scenarios of the launches at start and at exit and of the automatic shutdown,
# sourced by tests/ui/window_e2e.sh (ZELK_E2E_SCENARIO_FILES) and run with its helpers. They start
# only the test copy of the program whose session end records what it was asked
# (zelk_session_recorder.exe); a copy that could reach the real call is refused.

program=$bin/tests/schedule/zelk_session_recorder.exe
if x86_64-w64-mingw32-objdump -p "$program" 2>/dev/null | grep -q ExitWindowsEx; then
  echo "refused: $program can end the session"
  exit 2
fi
export ZELK_SESSION_END_OUT=

# Launch helpers that log "<milliseconds> <path>" to $work/starts.log, and the recorded
# session ends in $work/session.txt.
withrun_setup() {
  wwork="Z:${work//\//\\}"
  local name
  for name in probe_a probe_b probe_c; do cp "$bin/tests/launch/launch_probe.exe" "$work/$name.exe"; done
  export ZELK_LAUNCH_PROBE_OUT="$wwork\\probe.txt" ZELK_LAUNCH_PROBE_LOG="$wwork\\starts.log"
  export ZELK_SESSION_END_OUT="$wwork\\session.txt"
}
# The path of a helper as a settings value (backslashes doubled).
helper_value() { local path="$wwork\\$1.exe"; printf '"%s"' "${path//\\/\\\\}"; }
# One list entry of the "ZelkWithRun" section: list (Start/End), index, milliseconds, helper.
with_run_entry() {
  printf 'WithRun%sSec_%d = %d\nWithRun%sPath_%d = %s\nWithRun%sRelative_%d =\n' "$1" "$2" "$3" "$1" "$2" \
    "$(helper_value "$4")" "$1" "$2"
}
# Names of the helpers started so far, in order.
started() { cat "$work/starts.log" 2>/dev/null | tr -d '\r' | sed 's/.*\\//; s/\.exe$//' | paste -sd' '; }
# Waits up to $1 seconds for $2 starts.
wait_starts() {
  local end=$((SECONDS + $1))
  while [ "$(cat "$work/starts.log" 2>/dev/null | grep -c .)" -lt "$2" ] && [ $SECONDS -le $end ]; do
    sleep 0.2
  done
}
start_time() { cat "$work/starts.log" 2>/dev/null | tr -d '\r' | sed -n "$1p" | cut -d' ' -f1; }
session_ends() { cat "$work/session.txt" 2>/dev/null | tr -d '\r' | paste -sd';'; }
# Whether a dialog titled $1 shows within $2 seconds.
dialog_shown() { [ -n "$(driver dialog "$1" "$2")" ]; }
# Waits up to $2 seconds for a dialog titled $1 to go away.
wait_dialog_gone() {
  local end=$((SECONDS + $2))
  while dialog_shown "$1" 0 && [ $SECONDS -le $end ]; do sleep 0.2; done
  ! dialog_shown "$1" 0
}
# Starts zelk while a helper answers the first message box with button $1 (its text in
# $work/box.txt): a box shown before the main window would otherwise hold start_zelk up.
start_answering() {
  driver anybox 40 "$1" >"$work/box.txt" &
  local answerer=$!
  start_zelk
  wait "$answerer"
}

# From the drive configured as floppy: the question, then the entries of 0 s and 5 s on the
# first tick and about 5 s later; "すぐに閉じる" closes the dialog when all is done.
scenario_withrun_start_removable() {
  withrun_setup
  local drive_home=$ZELK_DRIVE_REMOVABLE/withrun_start
  rm -rf "$drive_home"
  mkdir -p "$drive_home"
  { printf '[Info]\n\n'; tab_info Main
    printf '[ZelkWithRun]\nWithRunStartQuestion = 1\nWithRunStartRemovable = 1\nWithRunStartCount = 2\n'
    with_run_entry Start 0 0 probe_a; with_run_entry Start 1 5000 probe_b
    printf 'WithRunEndQuestion = 1\nWithRunEndRemovable = 1\nWithRunEndSave = 0\nWithRunEndCloseDialog = 0\n\n'; } | write_ini
  cp "$work/default.ini" "$drive_home/default.ini"
  home=$drive_home exe='E:\withrun_start\zelk.exe' start_answering 6 || return
  case "$(tr -d '\r' <"$work/box.txt")" in *'“Zelkと一緒に起動する”が設定されていますが'*) ;;
    *) fail "question 876: got '$(cat "$work/box.txt")'" ;; esac
  wait_starts 30 1
  dialog_shown "Zelk連動起動" 2 || fail "no progress dialog while the second entry waits"
  [ -n "${ZELK_E2E_SHOTS:-}" ] && import -window root "$ZELK_E2E_SHOTS/withrun_progress.png"
  wait_starts 30 2
  check "started in order" "$(started)" "probe_a probe_b"
  check "working folder of the start" "$(sed -n 's/^cwd=//p' "$work/probe.txt" 2>/dev/null | tr -d '\r')" "$wwork"
  local a b
  a=$(start_time 1) b=$(start_time 2)
  [ -n "$a" ] && [ -n "$b" ] && [ $((b - a)) -ge 3500 ] || fail "the 5 s entry started $((b - a)) ms after the first"
  wait_dialog_gone "Zelk連動起動" 15 || fail "the progress dialog stayed open"
  close_zelk
  check "start list kept" "$(iconv -f CP932 -t UTF-8 "$drive_home/default.ini" | tr -d '\r' | sed -n 's/^WithRunStartCount = //p')" "2"
  rm -rf "$drive_home"
}

# On a fixed disk with WithRunStartRemovable set: no dialog, nothing started.
scenario_withrun_fixed_disk() {
  withrun_setup
  { printf '[Info]\n\n'; tab_info Main
    printf '[ZelkWithRun]\nWithRunStartQuestion = 0\nWithRunStartRemovable = 1\nWithRunStartCount = 1\n'
    with_run_entry Start 0 0 probe_a; printf '\n'; } | write_ini
  start_zelk || return
  dialog_shown "Zelk連動起動" 3 && fail "a progress dialog opened on a fixed disk"
  sleep 1
  check "nothing started" "$(started)" ""
  close_zelk
}

# Command 18 runs the end list after the window has gone, its first entry at once; an entry
# added with command 1053 on the grid's entry comes after it. With WithRunEndSave clear the
# list is gone after a restart.
scenario_withrun_end_list() {
  withrun_setup
  { printf '[Info]\nFileCheck = 0\n\n'; tab_info Main
    printf '[Tab_Main]\nMain_Total = 1\n'; entry Main 0 "$wwork\\probe_c.exe"; printf '\n'
    printf '[ZelkWithRun]\nWithRunStartQuestion = 1\nWithRunStartRemovable = 1\n'
    printf 'WithRunEndQuestion = 0\nWithRunEndRemovable = 0\nWithRunEndSave = 0\nWithRunEndCloseDialog = 1\nWithRunEndCount = 1\n'
    with_run_entry End 0 0 probe_a; printf '\n'; } | write_ini
  start_zelk || return
  driver post 0x111 1053 0 >/dev/null
  dialog_shown "Zelk連動起動設定" 10 || { fail "command 1053 opened no add dialog"; close_zelk; return; }
  check "target entry's path" "$(driver field "Zelk連動起動設定" 416)" "$wwork\\probe_c.exe"
  driver settext "Zelk連動起動設定" 5 420 1 >/dev/null
  driver pressany "Zelk連動起動設定" 5 422 >/dev/null
  wait_dialog_gone "Zelk連動起動設定" 10 || fail "the add dialog stayed open"
  check "nothing started before the exit" "$(started)" ""
  close_zelk
  wait_starts 20 2
  check "end list started in order" "$(started)" "probe_a probe_c"
  check "end list not saved" "$(saved_value WithRunEndCount)" ""
  check "flag saved" "$(saved_value WithRunEndSave)" "0"
  rm -f "$work/starts.log"
  start_zelk || return
  close_zelk
  sleep 1
  check "nothing at the exit after a restart" "$(started)" ""
}

# WM_QUERYENDSESSION closes the program without the launches at exit.
scenario_withrun_session_end() {
  withrun_setup
  { printf '[Info]\n\n'; tab_info Main
    printf '[ZelkWithRun]\nWithRunEndQuestion = 0\nWithRunEndRemovable = 0\nWithRunEndSave = 1\nWithRunEndCloseDialog = 1\n'
    printf 'WithRunEndCount = 1\n'; with_run_entry End 0 0 probe_a; printf '\n'; } | write_ini
  start_zelk || return
  check "WM_QUERYENDSESSION answer" "$(driver send 0x11 0 0)" "1"
  driver gone 10 || fail "the window stayed after WM_QUERYENDSESSION"
  wait_zelk
  sleep 1
  check "nothing started" "$(started)" ""
  check "end list saved" "$(saved_value WithRunEndCount)" "1"
}

# "今すぐ処理を行う" with the log-off: settings saved, the program closed, then the log-off
# asked with its flags and reason.
scenario_shutdown_logoff_now() {
  withrun_setup
  { printf '[Info]\nSort = 0\n\n'; tab_info Main; } | write_ini
  start_zelk || return
  driver post 0x111 21 0 >/dev/null   # sort by name: a change to save
  driver post 0x111 37 0 >/dev/null
  dialog_shown "Windowsの自動終了" 10 || { fail "command 37 opened no dialog"; close_zelk; return; }
  driver choose "Windowsの自動終了" 356 4 >/dev/null
  driver pressany "Windowsの自動終了" 5 358 >/dev/null
  local box
  box=$(driver anybox 10 6)
  check "question 841" "$box" "今すぐ指定した処理を行いますがよろしいですか？"
  driver gone 20 || fail "zelk did not close for the log-off"
  wait_zelk
  check "log-off asked" "$(session_ends)" "flags=0 reason=0xFFFFFFFF privilege=$(session_privilege)"
  check "saved before" "$(saved_value Sort)" "1"
}
# The log-off does not touch the privilege: whatever the token held.
session_privilege() { tr -d '\r' <"$work/session.txt" 2>/dev/null | sed -n 's/.*privilege=//p' | head -n 1; }

# 0 h 0 min with the question: it comes on the second tick; No leaves nothing scheduled, so
# command 37 opens the dialog at once.
scenario_shutdown_due_no() {
  withrun_setup
  { printf '[Info]\n\n'; tab_info Main; } | write_ini
  start_zelk || return
  driver post 0x111 37 0 >/dev/null
  dialog_shown "Windowsの自動終了" 10 || { fail "command 37 opened no dialog"; close_zelk; return; }
  driver settext "Windowsの自動終了" 5 354 0 >/dev/null
  driver pressany "Windowsの自動終了" 5 357 >/dev/null
  driver pressany "Windowsの自動終了" 5 359 >/dev/null
  local box
  box=$(driver anybox 15 7)
  check "question 843" "$box" "$(printf '指定した時間が経過しました\n“Windowsを終了する”を実行しますか？')"
  sleep 1.5
  kill -0 "$zelk_pid" 2>/dev/null || fail "zelk ended after No"
  driver post 0x111 37 0 >/dev/null
  dialog_shown "Windowsの自動終了" 10 || fail "nothing scheduled, yet no dialog"
  [ -n "$(driver box 1 -1)" ] && fail "message 842 after No"
  driver pressany "Windowsの自動終了" 5 360 >/dev/null
  wait_dialog_gone "Windowsの自動終了" 10
  close_zelk
  check "nothing asked of the session" "$(session_ends)" ""
}

# A forced restart at once replaces the end list; the privilege is enabled first.
scenario_shutdown_pending_end_list() {
  withrun_setup
  { printf '[Info]\n\n'; tab_info Main
    printf '[ZelkWithRun]\nWithRunEndQuestion = 0\nWithRunEndRemovable = 0\nWithRunEndSave = 1\nWithRunEndCloseDialog = 1\n'
    printf 'WithRunEndCount = 1\n'; with_run_entry End 0 0 probe_a; printf '\n'; } | write_ini
  start_zelk || return
  driver post 0x111 37 0 >/dev/null
  dialog_shown "Windowsの自動終了" 10 || { fail "command 37 opened no dialog"; close_zelk; return; }
  driver choose "Windowsの自動終了" 356 3 >/dev/null
  driver pressany "Windowsの自動終了" 5 358 >/dev/null
  driver anybox 10 6 >/dev/null
  driver gone 20 || fail "zelk did not close for the restart"
  wait_zelk
  check "forced restart asked" "$(session_ends)" "flags=6 reason=0x00000000 privilege=1"
  sleep 1
  check "end list not run" "$(started)" ""
}

# Command 37 while a shutdown is scheduled tells the time left; No keeps the schedule.
scenario_shutdown_remaining() {
  withrun_setup
  { printf '[Info]\n\n'; tab_info Main; } | write_ini
  start_zelk || return
  driver post 0x111 37 0 >/dev/null
  dialog_shown "Windowsの自動終了" 10 || { fail "command 37 opened no dialog"; close_zelk; return; }
  driver settext "Windowsの自動終了" 5 352 1 >/dev/null
  driver settext "Windowsの自動終了" 5 354 0 >/dev/null
  driver pressany "Windowsの自動終了" 5 359 >/dev/null
  wait_dialog_gone "Windowsの自動終了" 10
  local round box
  for round in 1 2; do
    driver post 0x111 37 0 >/dev/null
    box=$(driver box 10 7)
    case "$box" in
      '0時間:59分:'*'“Windowsを終了する”(時間経過後に確認無し) を実行する用、既に設定されています'*) ;;
      '1時間:0分:0秒後に'*) ;;
      *) fail "message 842, round $round: got '$box'" ;;
    esac
  done
  dialog_shown "Windowsの自動終了" 1 && fail "the dialog opened after No"
  close_zelk
  check "a schedule is lost at exit" "$(session_ends)" ""
}
