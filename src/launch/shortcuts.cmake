# Shortcut resolution and signature verification.
zelk_library(zelk_shortcut SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/shortcut_installer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shortcut_resolve.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shortcut_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/signature.cpp
  ${CMAKE_CURRENT_LIST_DIR}/signature_command.cpp
  DEPS zelk_paths zelk_model zelk_win ole32 uuid)
