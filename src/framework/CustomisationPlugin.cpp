#include "CustomisationPlugin.h"

#include "DynamicLibrary.h"

namespace {

using SaveFn = bool (*)(void*, int);
using ScontiFn = bool (*)(QVObject*, QVObject*, QVObject*, int, double*, double*, double*, double*, double*,
                          double*, double*);
using PrezzoFn = bool (*)(QVObject*, QVObject*, QVObject*, int, double*);
using ProvvigioniFn = bool (*)(QVObject*, QVObject*, QVObject*, int, double*, double*);
using VoidFn = void (*)();
using InitFn = void (*)(const char*, const char*, const char*, const char*, const char*, const char*, const char*,
                        QVDbase*, QVDbase*);
using MenuFn = bool (*)(int);
using YearFn = void (*)(const char*);
using MenuItemFn = bool (*)(int*, char*);

// The built-in stand-in.
bool Accept(void*, int) { return true; }
bool NoSconti(QVObject*, QVObject*, QVObject*, int, double*, double*, double*, double*, double*, double*, double*) {
    return false;
}
bool NoPrezzo(QVObject*, QVObject*, QVObject*, int, double*) { return false; }
bool NoProvvigioni(QVObject*, QVObject*, QVObject*, int, double*, double*) { return false; }
void Nothing() {}
void NoInit(const char*, const char*, const char*, const char*, const char*, const char*, const char*, QVDbase*,
            QVDbase*) {}
bool LetThrough(int) { return true; }
void NoYear(const char*) {}
bool NoMenuItem(int*, char*) { return false; }

struct Entries {
    SaveFn save = &Accept;
    SaveFn remove = &Accept;
    ScontiFn sconti = &NoSconti;
    PrezzoFn prezzo = &NoPrezzo;
    ProvvigioniFn provvigioni = &NoProvvigioni;
    VoidFn start = &Nothing;
    VoidFn stop = &Nothing;
    InitFn init = &NoInit;
    MenuFn menu = &LetThrough;
    YearFn year = &NoYear;
    MenuItemFn menuItem = &NoMenuItem;
};

Entries current;
DynamicLibrary library;

template <typename Fn>
bool Resolve(const char* name, Fn& out) {
    out = reinterpret_cast<Fn>(library.Entry(name));
    return out != nullptr;
}

}  // namespace

bool CustomisationPlugin::Load() {
    Unload();
    if (!library.Load("kormaplusdll")) return false;
    Entries loaded;
    bool all = Resolve("KORMAPLUSSaveObject", loaded.save) && Resolve("KORMAPLUSDeleteObject", loaded.remove) &&
               Resolve("KORMAPLUSSetSconti", loaded.sconti) && Resolve("KORMAPLUSSetPrezzo", loaded.prezzo) &&
               Resolve("KORMAPLUSSetProvvigioni", loaded.provvigioni) && Resolve("KORMAPLUSStart", loaded.start) &&
               Resolve("KORMAPLUSStop", loaded.stop) && Resolve("KORMAPLUSInit", loaded.init) &&
               Resolve("KORMAPLUSDoMenuCommand", loaded.menu);
    if (!all) {
        library.Unload();
        return false;
    }
    if (!Resolve("KORMAPLUSSetEsercizio", loaded.year)) loaded.year = &NoYear;
    if (!Resolve("KORMAPLUSGetMenuItem", loaded.menuItem)) loaded.menuItem = &NoMenuItem;
    current = loaded;
    return true;
}

void CustomisationPlugin::Unload() {
    current = Entries();
    library.Unload();
}

bool CustomisationPlugin::IsLoaded() {
    return library.IsLoaded();
}

bool CustomisationPlugin::SaveObject(void* object, int code) { return current.save(object, code); }
bool CustomisationPlugin::DeleteObject(void* object, int code) { return current.remove(object, code); }
bool CustomisationPlugin::SetSconti(QVObject* o1, QVObject* o2, QVObject* o3, int code, double* s1, double* s2,
                                    double* s3, double* s4, double* s5, double* s6, double* s7) {
    return current.sconti(o1, o2, o3, code, s1, s2, s3, s4, s5, s6, s7);
}
bool CustomisationPlugin::SetPrezzo(QVObject* o1, QVObject* o2, QVObject* o3, int code, double* price) {
    return current.prezzo(o1, o2, o3, code, price);
}
bool CustomisationPlugin::SetProvvigioni(QVObject* o1, QVObject* o2, QVObject* o3, int code, double* c1, double* c2) {
    return current.provvigioni(o1, o2, o3, code, c1, c2);
}
void CustomisationPlugin::Start() { current.start(); }
void CustomisationPlugin::Stop() { current.stop(); }
void CustomisationPlugin::Init(const char* user, const char* date, const char* companyCode, const char* companyName,
                               const char* configurationCode, const char* companyConnect, const char* commonConnect,
                               QVDbase* company, QVDbase* common) {
    current.init(user, date, companyCode, companyName, configurationCode, companyConnect, commonConnect, company,
                 common);
}
bool CustomisationPlugin::DoMenuCommand(int commandId) { return current.menu(commandId); }
void CustomisationPlugin::SetYear(const char* year) { current.year(year ? year : ""); }
bool CustomisationPlugin::GetMenuItem(int* id, char* text128) { return current.menuItem(id, text128); }
