#include "popup/popup_entry_ids.h"

bool popupEntryOf(uint32_t id, EntryCountSource counts, int32_t* tab, int32_t* index)
{
    if (id < FirstPopupEntryId || id > LastPopupEntryId || counts == nullptr) {
        return false;
    }
    int64_t rest = static_cast<int64_t>(id - FirstPopupEntryId);
    for (int32_t slot = 0; slot < PopupTabSlots; ++slot) {
        const int32_t count = counts(slot);
        if (count > 0 && rest < count) {
            *tab = slot;
            *index = static_cast<int32_t>(rest);
            return true;
        }
        if (count > 0) {
            rest -= count;
        }
    }
    return false;
}
