#pragma once
#include "platform/DynamicLibrary.h"

// The navigator panel library KMXNAV, loaded by name: it shows the menu bar's commands as a tree
// beside the main window. While it is not loaded every call does nothing.
class NavigatorPanel {
public:
    using SetMenuItemFcn = int (*)(int level, const char* title, const char* label, int key, int tag,
                                   const char* flags);

    bool Load();
    bool IsLoaded() const { return setMenuItem_ != nullptr; }
    // Hands one entry to the panel; false when the library is not loaded.
    bool SetMenuItem(int level, const char* title, const char* label, int key, int tag, const char* flags) const;
    // Switches the panel's presentation of the menu; false when the library is not loaded.
    bool SetMenuType() const;

private:
    DynamicLibrary library_;
    SetMenuItemFcn setMenuItem_ = nullptr;
    int (*setMenuType_)() = nullptr;
};
