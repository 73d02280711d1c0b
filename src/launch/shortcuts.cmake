# Shortcut resolution and signature verification.
zelk_library(zelk_shortcut_core CORE SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/shortcut_path.cpp
  DEPS zelk_app_core)

zelk_library(zelk_shortcut SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/shortcut_installer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shortcut_resolve.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shortcut_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/signature.cpp
  ${CMAKE_CURRENT_LIST_DIR}/signature_command.cpp
  DEPS zelk_shortcut_core zelk_paths zelk_model zelk_app ole32 uuid)
