# Main window, tab strip, commands, keyboard, menus, drops and the windows' start-up.
set(here ${CMAKE_CURRENT_LIST_DIR})
# The tab strip control and its caption bitmap.
zelk_library(zelk_ui_tabs SOURCES
  ${here}/tab_strip.cpp
  DEPS zelk_model zelk_settings_core zelk_win comctl32)

zelk_library(zelk_ui_window SOURCES
  ${here}/main_window.cpp
  ${here}/window_messages.cpp
  ${here}/window_parts.cpp
  ${here}/command.cpp
  ${here}/keyboard.cpp
  ${here}/context_menu.cpp
  ${here}/status_bar.cpp
  ${here}/tooltip.cpp
  ${here}/help.cpp
  ${here}/drop_files.cpp
  ${here}/entry_launch.cpp
  ${here}/tab_strip_proc.cpp
  ${here}/tab_strip_commands.cpp
  ${here}/tab_strip_menu.cpp
  ${here}/tab_strip_draw.cpp
  ${here}/tab_dialog_common.cpp
  ${here}/tab_dialog_create.cpp
  ${here}/tab_dialog_rename.cpp
  ${here}/tab_dialog_list.cpp
  DEPS zelk_win zelk_ui_tabs zelk_model zelk_registration zelk_launch zelk_ui_grid zelk_cache zelk_cache_core zelk_shortcut zelk_settings_core
       comctl32 imm32 shell32)
