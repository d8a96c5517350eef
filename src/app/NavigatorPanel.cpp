#include "NavigatorPanel.h"

bool NavigatorPanel::Load() {
    setMenuItem_ = nullptr;
    setMenuType_ = nullptr;
    if (!library_.Load("KMXNAV")) return false;
    setMenuItem_ = reinterpret_cast<SetMenuItemFcn>(library_.Entry("KMXNavSetMenuItem"));
    setMenuType_ = reinterpret_cast<int (*)()>(library_.Entry("KMXNavSetMenuType"));
    return setMenuItem_ != nullptr;
}

bool NavigatorPanel::SetMenuItem(int level, const char* title, const char* label, int key, int tag,
                                 const char* flags) const {
    if (setMenuItem_ == nullptr) return false;
    setMenuItem_(level, title, label, key, tag, flags);
    return true;
}

bool NavigatorPanel::SetMenuType() const {
    if (setMenuItem_ == nullptr || setMenuType_ == nullptr) return false;
    return setMenuType_() == 0;
}
