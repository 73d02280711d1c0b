# Window states: the tray icon, hiding, call-up, placement, dragging, opacity and the layer
# view, in-process against the real window with the program's wiring. The pointer, the
# foreground window and the screen are the display's: the test runs in a Wine environment
# of its own.
zelk_test(ui_states_tests RESOURCES PRIVATE SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/window_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/states_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_states_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_drag_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/notify_icon_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/layer_dialog_test.cpp
  DEPS zelk_app_wiring zelk_test_launch_support ole32 uuid imm32)
