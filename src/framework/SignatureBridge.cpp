#include "SignatureBridge.h"

#include "DynamicLibrary.h"

bool SignatureLoginMarker = false;

namespace {

using LoginEntry = int (*)(int schema, int fixed, int bold, char* text);

DynamicLibrary library;
LoginEntry login = nullptr;

}  // namespace

bool SignatureBridge::Load() {
    if (login) return true;
    if (!library.Load("QVDGTPRS")) return false;
    login = reinterpret_cast<LoginEntry>(library.Entry("QvDgtLogin"));
    if (!login) library.Unload();
    return login != nullptr;
}

void SignatureBridge::Unload() {
    login = nullptr;
    library.Unload();
}

bool SignatureBridge::IsLoaded() { return login != nullptr; }

int SignatureBridge::Login(int schema, int fixed, int bold, char* text) {
    if (!login) return 0;
    text[0] = '\0';
    const int result = login(schema, fixed, bold, text);
    text[TextSize - 1] = '\0';  // a library that fills the whole text gets it cut, never read past
    return result;
}
