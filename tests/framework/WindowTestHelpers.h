#pragma once
// Helpers of the window tests: a customisation plug-in with one save hook, and a control by id.
#include "CWindow.h"
#include "CustomisationPlugin.h"
#include "DynamicLibrary.h"
#include <gtest/gtest.h>

// A customisation plug-in whose save hook is the given function; its other entries do nothing.
// Install it inside a test (it asserts that the plug-in loaded) and remove it before the test ends.
struct SaveHookPlugin {
    using SaveHook = bool (*)(void* object, int objectCode);
    static void Unused() {}
    static void Install(SaveHook save) {
        DynamicLibrary::Entries entries;
        for (const char* name : {"KORMAPLUSDeleteObject", "KORMAPLUSSetSconti", "KORMAPLUSSetPrezzo", "KORMAPLUSSetProvvigioni",
                                 "KORMAPLUSStart", "KORMAPLUSStop", "KORMAPLUSInit", "KORMAPLUSDoMenuCommand"}) {
            entries[name] = reinterpret_cast<void*>(&Unused);
        }
        entries["KORMAPLUSSaveObject"] = reinterpret_cast<void*>(save);
        DynamicLibrary::RegisterStandIn("kormaplusdll", entries);
        ASSERT_TRUE(CustomisationPlugin::Load());
    }
    static void Remove() {
        CustomisationPlugin::Unload();
        DynamicLibrary::RemoveStandIn("kormaplusdll");
    }
};

// The first control of the window with the id, null when none.
inline CView* FindView(CWindow& window, int id) {
    for (CView* view : window.GetViews()) {
        if (view->GetId() == id) {
            return view;
        }
    }
    return nullptr;
}
