#pragma once
// The dialogs of the timer and process-exit launches: the reservation dialog
// "TIMER_RUN_ADD_OPTION_DIALOG" and the list "TIMER_RUN_LIST_DIALOG" (command 35).

#include <windows.h>

#include "model/item_record.h"

// Runs the reservation dialog for a copy of target (nullptr: the fields start empty) with
// ModalDialogOpen set. Returns whether a reservation was added.
bool openTimerReservationDialog(HWND owner, const ItemFields* target);
// Runs the list dialog with CommandInProgress set.
void openTimerListDialog(HWND owner);
// Command 1049 on an entry: message 867 and the list dialog (command 35 posted to owner)
// when the list is full, else the reservation dialog for the entry.
void reserveEntryLaunch(HWND owner, const ItemFields& target);

// The dialogs' procedures. The reservation dialog takes its target entry (or nullptr) as
// the creation parameter and ends with IDOK when it added a reservation.
INT_PTR CALLBACK timerReservationDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK timerListDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Message 866: the list is full.
constexpr UINT TimerListFullMessage = 866;
constexpr UINT TimerEntryListFullMessage = 867;
