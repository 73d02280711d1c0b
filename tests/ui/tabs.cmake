# The tab strip control itself: its tabs, captions and the entry files saved against it.
zelk_test(ui_tab_strip_tests SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tab_strip_files_test.cpp
  DEPS zelk_ui_tabs zelk_model)
