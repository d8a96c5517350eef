#pragma once
// A customisation plug-in for the print tests: every entry present, the save hook answered by the
// test's own function, everything else accepted and left unchanged.
#include "framework/CustomisationPlugin.h"
#include "platform/DynamicLibrary.h"

namespace plugin_stand_in {
inline bool Accept(void*, int) { return true; }
inline bool NoValues(QVObject*, QVObject*, QVObject*, int, double*, double*, double*, double*, double*, double*,
                     double*) {
    return false;
}
inline bool NoPrice(QVObject*, QVObject*, QVObject*, int, double*) { return false; }
inline bool NoCommission(QVObject*, QVObject*, QVObject*, int, double*, double*) { return false; }
inline void Nothing() {}
inline void NoInit(const char*, const char*, const char*, const char*, const char*, const char*, const char*, QVDbase*,
                   QVDbase*) {}
inline bool Menu(int) { return true; }
}  // namespace plugin_stand_in

// Loads the stand-in with this save hook (and this delete hook, every deletion accepted without
// one); false when the plug-in did not load.
inline bool LoadPluginStandIn(bool (*save)(void*, int), bool (*remove)(void*, int) = &plugin_stand_in::Accept) {
    using namespace plugin_stand_in;
    DynamicLibrary::RegisterStandIn("kormaplusdll", {{"KORMAPLUSSaveObject", reinterpret_cast<void*>(save)},
                                                     {"KORMAPLUSDeleteObject", reinterpret_cast<void*>(remove)},
                                                     {"KORMAPLUSSetSconti", reinterpret_cast<void*>(&NoValues)},
                                                     {"KORMAPLUSSetPrezzo", reinterpret_cast<void*>(&NoPrice)},
                                                     {"KORMAPLUSSetProvvigioni", reinterpret_cast<void*>(&NoCommission)},
                                                     {"KORMAPLUSStart", reinterpret_cast<void*>(&Nothing)},
                                                     {"KORMAPLUSStop", reinterpret_cast<void*>(&Nothing)},
                                                     {"KORMAPLUSInit", reinterpret_cast<void*>(&NoInit)},
                                                     {"KORMAPLUSDoMenuCommand", reinterpret_cast<void*>(&Menu)}});
    return CustomisationPlugin::Load();
}

inline void UnloadPluginStandIn() {
    CustomisationPlugin::Unload();
    DynamicLibrary::RemoveStandIn("kormaplusdll");
}
