#include "finder_fixture.h"

#include <cstring>

#include "model/item_fill.h"
#include "model/item_store.h"
#include "win/program_windows.h"

void FinderTest::addEntry(int32_t tab, const char* path, const char* comment, const char* name)
{
    ItemFields fields{};
    fillItemTexts(fields, path, "", "", 0);
    if (name != nullptr) {
        std::strcpy(fields.Name, name);
    }
    std::strncpy(fields.Comment, comment, sizeof fields.Comment - 1);
    ASSERT_GE(addItem(fields, tab, 0, nullptr), 0) << path;
}

OpenDialog::OpenDialog(const char* templateName, HWND owner, DLGPROC procedure)
    : dialog_(CreateDialogParamA(ProgramInstance, templateName, owner, procedure, 0))
{
}

OpenDialog::~OpenDialog()
{
    if (dialog_ != nullptr && IsWindow(dialog_)) {
        DestroyWindow(dialog_);
    }
}

void OpenDialog::setText(int id, const std::string& text) const
{
    SetDlgItemTextA(dialog_, id, text.c_str());
}

std::string OpenDialog::text(int id) const
{
    char buffer[2048] = "";
    GetDlgItemTextA(dialog_, id, buffer, sizeof buffer);
    return buffer;
}

void OpenDialog::press(int id) const
{
    SendMessageA(dialog_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control(id)));
}

void OpenDialog::tick(int id, bool on) const
{
    CheckDlgButton(dialog_, id, on ? BST_CHECKED : BST_UNCHECKED);
    press(id);
}

void OpenDialog::chooseLine(int list, int line, bool doubleClick) const
{
    SendMessageA(control(list), LB_SETCURSEL, static_cast<WPARAM>(line), 0);
    SendMessageA(dialog_, WM_COMMAND, MAKEWPARAM(list, doubleClick ? LBN_DBLCLK : LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(control(list)));
}

std::string OpenDialog::line(int list, int index) const
{
    HWND box = control(list);
    LRESULT length = SendMessageA(box, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0) {
        return "<none>";
    }
    std::string text(static_cast<size_t>(length) + 1, '\0');
    SendMessageA(box, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

int OpenDialog::lineCount(int list) const
{
    return static_cast<int>(SendMessageA(control(list), LB_GETCOUNT, 0, 0));
}
