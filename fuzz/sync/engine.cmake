# The directory-change record walk.
zelk_fuzz(sync_records_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/records_fuzz.cpp DEPS zelk_sync_core
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus_records SECONDS 30)
