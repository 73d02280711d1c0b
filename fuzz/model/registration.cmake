zelk_fuzz(paths_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/registration_paths_fuzz.cpp
  DEPS zelk_paths_core zelk_shortcut_core
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus_paths SECONDS 30)
