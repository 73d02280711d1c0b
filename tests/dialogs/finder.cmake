# Search, rebuild, entry editor, process monitor, about box.
zelk_test(finder_core_tests CORE SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/finder_core_test.cpp
  DEPS zelk_dialogs_finder_core)

# The dialogs on a real main window of the test process. Hotkeys are held by the Wine
# server and the about box is read back from the screen: a Wine environment of its own.
zelk_test(finder_dialog_tests RESOURCES PRIVATE SOURCES
  ${CMAKE_SOURCE_DIR}/tests/ui/window_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/finder_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search_dialog_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rebuild_dialog_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/about_box_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/entry_editor_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/process_monitor_test.cpp
  DEPS zelk_app_wiring zelk_test_launch_support ole32 uuid imm32)
if(ZELK_WINDOWS)
  add_executable(finder_process_helper WIN32 ${CMAKE_CURRENT_LIST_DIR}/process_helper.cpp)
  add_dependencies(finder_dialog_tests finder_process_helper)
endif()
