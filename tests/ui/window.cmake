# Main window, tab strip, commands and drops: in-process tests of the window, and
# end-to-end scenarios that drive the real zelk.exe (window_e2e.sh) under Wine.
# The tab captions copy the desktop under the strip: another test's window on a shared
# display (a document opened by the shell, a shown box) would be copied with it.
zelk_test(ui_window_tests RESOURCES PRIVATE SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/window_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_messages_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/command_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keyboard_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tab_strip_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tooltip_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drop_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/entry_launch_test.cpp
  DEPS zelk_app_wiring zelk_test_launch_support ole32 uuid imm32)

if(ZELK_WINDOWS)
  add_executable(window_driver ${CMAKE_CURRENT_LIST_DIR}/window_driver.cpp)
  target_link_libraries(window_driver PRIVATE comctl32)
  # Two runs of scenarios; each keeps its own X client and desktop window up throughout.
  set(window_e2e_session startup backgrounds tab_background tab_keys close_button second_start end_session menus context_menu
      run_modes mouse_hook finder_dialogs)
  set(window_e2e_entries f5_sort counts enter_launch strip_clicks drop_no_tab drop_files drop_shift cold_icons popup)
  # Damaged settings files, a full disk and a read-only folder (small tmpfs mounts).
  set(window_e2e_settings settings_files full_disk read_only_folder)
  # Tray icon, call-up, dragging, automatic hiding and opacity of the real window.
  set(window_e2e_states tray call_up drag auto_hide transparency)
  foreach(group session entries settings states)
    zelk_e2e_test(ui_window_e2e_${group} TIMEOUT 300
      COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/window_e2e.sh ${window_e2e_${group}})
  endforeach()
endif()
