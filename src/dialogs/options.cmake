# Item commands, the options sheet and its pages.
zelk_library(zelk_dialogs_options SOURCES
  options_sheet.cpp
  option_page_common.cpp
  normal_page.cpp
  system_page.cpp
  other_page.cpp
  startup_shortcut.cpp
  item_commands.cpp
  entry_transfer.cpp
  DEPS zelk_schedule_timers zelk_ui_states zelk_popup zelk_popup_core zelk_popup_hook zelk_ui_window zelk_ui_grid zelk_ui_tabs zelk_launch zelk_shortcut
       zelk_cache zelk_model zelk_settings zelk_settings_core zelk_win comctl32 shell32 ole32 uuid imm32)
