# End-to-end scenarios of the startup timer, sourced by tests/ui/window_e2e.sh (which gives
# start_zelk, close_zelk, driver, check, fail, write_ini and saved). The launch probe
# records how each file was started; the shell's clock tells when.

# Seconds (with fractions) since the epoch.
now_seconds() { echo "$EPOCHREALTIME"; }
# True when $1 - $2 >= $3 (all in seconds).
at_least() { awk -v a="$1" -v b="$2" -v d="$3" 'BEGIN { exit !(a - b >= d) }'; }

# Waits up to $1 seconds for the probe's report; prints it and the time it was seen.
probe_seen() {
  local end=$((SECONDS + $1))
  while [ ! -s "$work/probe.txt" ] && [ $SECONDS -le $end ]; do sleep 0.05; done
  [ -s "$work/probe.txt" ] || return 1
  now_seconds
  tr -d '\r' <"$work/probe.txt"
  rm -f "$work/probe.txt"
}

startup_timer_ini() {
  local ask=$1
  shift
  { printf '[Info]\nQuestionStartupTimer = %d\n\n' "$ask"; tab_info Main
    printf '[TimerInfo]\nStartupTimerCount = %d\n' $(($# / 2))
    local i=0
    while [ $# -ge 2 ]; do
      printf 'StartupTimerSec_%d = %d\nStartupTimerPath_%d = "%s"\n' $i "$1" $i "${2//\\/\\\\}"
      i=$((i + 1))
      shift 2
    done
    printf '\n'; } | write_ini
}

startup_probes() {
  cp "$bin/tests/launch/launch_probe.exe" "$work/first.exe"
  cp "$bin/tests/launch/launch_probe.exe" "$work/second.exe"
  wwork="Z:${work//\//\\}"
  export ZELK_LAUNCH_PROBE_OUT="$wwork\\probe.txt"
  rm -f "$work/probe.txt"
}

# Entries of 5 s and 3 s: the first starts no sooner than about 5 s after the timer's first
# tick, the second about 3 s after the first; each in the folder that holds it.
scenario_startup_timer() {
  local wwork
  startup_probes
  startup_timer_ini 0 5000 "$wwork\\first.exe" 3000 "$wwork\\second.exe"
  start_zelk /startup || return
  local shown first second t1 t2
  shown=$(now_seconds)
  first=$(probe_seen 30) || { fail "the first entry did not start"; close_zelk; return; }
  second=$(probe_seen 30) || fail "the second entry did not start"
  t1=${first%%$'\n'*}
  t2=${second%%$'\n'*}
  case "$first" in *'first.exe'*"cwd=$wwork"*) ;; *) fail "first launch: '$first'" ;; esac
  case "$second" in *'second.exe'*"cwd=$wwork"*) ;; *) fail "second launch: '$second'" ;; esac
  # Wide lower bounds only: 5 s after a first tick that comes at least 0.5 s after the
  # timer was set (the window shows after that), and 3 s after the first launch.
  at_least "$t1" "$shown" 3 || fail "first entry after $(awk -v a="$t1" -v b="$shown" 'BEGIN{print a-b}') s"
  at_least "$t2" "$t1" 1.5 || fail "second entry $(awk -v a="$t2" -v b="$t1" 'BEGIN{print a-b}') s after the first"
  sleep 1
  [ -s "$work/probe.txt" ] && fail "a third launch: $(cat "$work/probe.txt")"
  close_zelk
  check "saved count" "$(saved_value StartupTimerCount)" "2"
  check "saved first delay" "$(saved_value StartupTimerSec_0)" "5000"
}

# Nothing starts without "/startup", in "/mobile" or "/view", or after No to the question.
scenario_startup_timer_off() {
  local wwork
  startup_probes
  local switches
  for switches in "" "/mobile /startup" "/view /startup"; do
    startup_timer_ini 0 1000 "$wwork\\first.exe"
    # shellcheck disable=SC2086
    start_zelk $switches || return
    sleep 4
    [ -s "$work/probe.txt" ] && fail "started with '$switches'"
    rm -f "$work/probe.txt"
    close_zelk
  done
  startup_timer_ini 1 1000 "$wwork\\first.exe"
  start_zelk /startup || return
  local text
  text=$(driver box 20 7)   # IDNO
  check "question" "$text" "スタートアップタイマーを実行しますか？"
  sleep 4
  [ -s "$work/probe.txt" ] && fail "started after No"
  text=$(driver box 1)
  [ -n "$text" ] && fail "asked twice: $text"
  close_zelk
}

# An empty list writes no "TimerInfo"; a count of 12 keeps 10 entries.
scenario_startup_timer_list() {
  startup_timer_ini 0
  start_zelk || return
  close_zelk
  saved | grep -q '^\[TimerInfo\]' && fail "an empty list wrote TimerInfo"
  local args=() i
  for i in $(seq 0 11); do args+=($(((i + 1) * 1000)) "C:\\nowhere\\f$i.exe"); done
  startup_timer_ini 0 "${args[@]}"
  start_zelk || return
  close_zelk
  check "count of 12 saved" "$(saved_value StartupTimerCount)" "10"
  check "tenth entry" "$(saved_value StartupTimerPath_9)" '"C:\\nowhere\\f9.exe"'
  check "no eleventh" "$(saved_value StartupTimerPath_10)" ""
}

# The dialogs' driver; its exit status tells whether the dialog was there.
dialog_driver() { wine_run "$bin/tests/schedule/schedule_dialog_driver.exe" "$@" >/dev/null; }

# Command 1049 on the selected entry: a timer of 0 minutes starts it; ten of 23 hours fill
# the list, the next gets message 867 and the list dialog; closing with ten pending is prompt.
scenario_timer_launch() {
  cp "$bin/tests/launch/launch_probe.exe" "$work/probe.exe"
  local wwork="Z:${work//\//\\}"
  export ZELK_LAUNCH_PROBE_OUT="$wwork\\probe.txt"
  rm -f "$work/probe.txt"
  { printf '[Info]\nFileCheck = 0\n\n'; tab_info Main
    printf '[Tab_Main]\nMain_Total = 1\n'; entry Main 0 "$wwork\\probe.exe" 'timed'; printf '\n'; } | write_ini
  start_zelk || return
  xdotool mousemove $((origin_x + 30)) $((origin_y + 60)) click 1 >/dev/null 2>&1
  sleep 0.3
  driver post 0x111 1049 0 >/dev/null
  dialog_driver settext "タイマー起動設定" 20 402 0 || { fail "no reservation dialog"; close_zelk; return; }
  dialog_driver press "タイマー起動設定" 5 409 || fail "no 追加 button"
  local report
  report=$(probe_seen 20) || fail "the timer of 0 minutes did not start the entry"
  case "$report" in *probe.exe*'arg=timed'*) ;; *) fail "timer launch: '$report'" ;; esac

  local i
  for i in $(seq 1 10); do
    dialog_driver closed "タイマー起動設定" 20 || { fail "the reservation dialog stayed open"; break; }
    driver post 0x111 1049 0 >/dev/null
    dialog_driver settext "タイマー起動設定" 20 399 23 || { fail "reservation dialog $i"; break; }
    dialog_driver press "タイマー起動設定" 5 409
  done
  dialog_driver closed "タイマー起動設定" 20 || fail "the tenth dialog stayed open"
  driver post 0x111 1049 0 >/dev/null
  check "eleventh" "$(driver box 20)" "$(printf 'タイマー起動に追加出来る数は10個迄です\r\n既に10個設定されているため、追加出来ません' | tr -d '\r')"
  dialog_driver press "タイマー起動" 20 392 || fail "the list dialog did not follow 867"
  dialog_driver closed "タイマー起動" 20 || fail "the list dialog stayed open"
  [ -s "$work/probe.txt" ] && fail "a 23-hour timer started"
  close_zelk
}
