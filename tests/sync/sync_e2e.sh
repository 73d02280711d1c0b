# Scenario of the directory synchronisation (sourced by tests/ui/window_e2e.sh): a tab of
# the real program follows its folder.

# The grid scroll bar's range maximum (a 6 x 5 grid shows 30 cells: ceil(n / 6) - 5).
scroll_max() { local got; got=$(driver scroll); echo "${got% *}"; }
# Polls (up to $1 seconds) until the range maximum is at least $2.
poll_scroll() {
  local end=$((SECONDS + $1)) got
  while [ $SECONDS -le $end ]; do
    got=$(scroll_max)
    [ -n "$got" ] && [ "$got" -ge "$2" ] 2>/dev/null && return 0
    sleep 0.2
  done
  return 1
}

# A tab that follows a folder from the start: new files come in, a renamed one keeps its
# entry, other extensions stay out, and the saved file has them all.
scenario_sync() {
  mkdir -p "$work/watched"
  local folder="Z:${work//\//\\}\\watched"
  { printf '[Info]\nSort = 0\nFileCheck = 0\n\n'; tab_info Synced Other
    printf 'TabSyncUseDefault_0 = 1\nTabSyncDirPath_0 = "%s"\nTabSyncExtension_0 = "exe;lnk;"\n' "${folder//\\/\\\\}"
    printf 'TabSyncFilterMode_0 = 3\nTabSyncDirDeep_0 = 0\n\n'; } | write_ini
  start_zelk || return
  # The watcher may not read yet when the first files come: 40 probes at a time (enough to
  # move the scroll range) until they show.
  local attempt watching= empty
  empty=$(scroll_max)
  for attempt in 1 2 3 4 5 6; do
    driver files "$folder" "probe${attempt}_" 40 || fail "probes not written"
    poll_scroll 4 $((empty + 1)) && { watching=1; break; }
  done
  [ -n "$watching" ] || { fail "the tab did not follow its folder"; close_zelk; return; }
  driver files "$folder" a 1 || fail "a1.exe not written"
  : >"$work/watched/readme.txt"
  sleep 0.3
  driver move "$folder\\a1.exe" "$folder\\b.exe" || fail "a1.exe not renamed"
  driver files "$folder" burst 300 || fail "burst not written"
  # At least 40 probes, b.exe and the burst: ceil(341 / 6) - 5 = 52.
  poll_scroll 30 52 || fail "the burst did not come in (range $(scroll_max))"
  # Late probes of an earlier attempt may have reached the mark first: wait until the
  # range stays put over the quiet second and a half.
  local last= now end=$((SECONDS + 10))
  while now=$(scroll_max); [ "$now" != "$last" ] && [ $SECONDS -le $end ]; do last=$now; sleep 1.5; done
  close_zelk
  check "Total matches the keys" "$(saved_value Synced_Total)" "$(saved | grep -c '^Synced_FilePath_')"
  check "burst entries" "$(saved | grep -c '^Synced_FilePath_.*burst')" "300"
  check "renamed" "$(saved | grep -c '^Synced_FilePath_.*watched\\\\b\.exe"')" "1"
  check "old name" "$(saved | grep -c 'watched\\\\a1\.exe"')" "0"
  check "readme.txt" "$(saved | grep -c 'readme')" "0"
}
