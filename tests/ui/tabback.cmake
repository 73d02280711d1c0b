# The tab background dialog and the gradient dialog, run in the test process against a real
# main window, with the colour and file dialogs answered by the test.
zelk_test(ui_tabback_tests RESOURCES SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/window_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tab_background_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tab_background_dialog_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gradient_dialog_test.cpp
  DEPS zelk_app_wiring zelk_ui_tabback)

