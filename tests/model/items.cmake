set(here ${CMAKE_CURRENT_LIST_DIR})
zelk_test(model_core_tests CORE SOURCES
  ${here}/item_store_test.cpp
  ${here}/item_fill_test.cpp
  ${here}/sort_test.cpp
  ${here}/item_persistence_test.cpp
  ${here}/tab_record_test.cpp
  ${here}/tab_info_test.cpp
  DEPS zelk_model_core)

zelk_test(model_tests SOURCES
  ${here}/item_files_test.cpp
  ${here}/sort_tab_test.cpp
  DEPS zelk_model)
