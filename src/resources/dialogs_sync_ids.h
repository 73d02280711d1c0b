#pragma once
// Control ids of the directory sync dialogs. The numbers of the shared fields are also the
// string-table numbers of their tooltips.

// Fields both sync dialogs share.
#define IDC_SYNC_PATH 160
#define IDC_SYNC_BROWSE 161
#define IDC_SYNC_DESKTOP 162
#define IDC_SYNC_START_MENU 163
#define IDC_SYNC_STARTUP 164
#define IDC_SYNC_DOCUMENTS 165
#define IDC_SYNC_MUSIC 166
#define IDC_SYNC_VIDEO 167
#define IDC_SYNC_DEPTH 168
#define IDC_SYNC_DEPTH_SPIN 169
#define IDC_SYNC_EXTENSION 170
#define IDC_SYNC_FILTER 171
#define IDC_SYNC_MODE_ONLY 172
#define IDC_SYNC_MODE_REFUSE 173
#define IDC_SYNC_MODE_ASK 174
#define IDC_SYNC_MODE_NONE 175

// Buttons of the settings dialog and the one-off dialog.
#define IDC_SYNC_SAVE 176
#define IDC_SYNC_CANCEL 177
#define IDC_SYNC_LOAD_BASE 178
#define IDC_SYNC_SAVE_BASE 179
#define IDC_SYNC_RUN 180
#define IDC_SYNC_AT_START 181

// The question about one matching file during a one-off run.
#define IDC_SYNC_QUESTION_NAME 181
#define IDC_SYNC_QUESTION_ADD 182
#define IDC_SYNC_QUESTION_SKIP 183
#define IDC_SYNC_QUESTION_ADD_ALL 184

#define IDC_SYNC_PROGRESS_TEXT 185
