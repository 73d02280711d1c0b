#pragma once
// The finder dialogs' tests: a real main window with tabs and entries, and a dialog of the
// program's templates run modeless so that a test can set its controls and press buttons.

#include <windows.h>

#include <string>

#include "../ui/window_fixture.h"
#include "model/item_record.h"

class FinderTest : public WindowTest {
protected:
    // Appends an entry to a tab (name: the path's last part unless given).
    void addEntry(int32_t tab, const char* path, const char* comment = "", const char* name = nullptr);
};

// A dialog of the program's templates, destroyed with the holder.
class OpenDialog {
public:
    OpenDialog(const char* templateName, HWND owner, DLGPROC procedure);
    ~OpenDialog();
    OpenDialog(const OpenDialog&) = delete;
    OpenDialog& operator=(const OpenDialog&) = delete;
    HWND get() const { return dialog_; }
    HWND control(int id) const { return GetDlgItem(dialog_, id); }
    void setText(int id, const std::string& text) const;
    std::string text(int id) const;
    void press(int id) const;
    void tick(int id, bool on) const;
    // Sends the list's notification as a click (LBN_SELCHANGE) or double click on a line.
    void chooseLine(int list, int line, bool doubleClick) const;
    std::string line(int list, int index) const;
    int lineCount(int list) const;

private:
    HWND dialog_;
};
