#include "FrameBridge.h"

#include "DynamicLibrary.h"
#include "QVObject.h"

#include <cstring>

unsigned char FrameLoaded = 0;
char FrameVersion[32];

namespace {

// The entries in the order the loader resolves them; all but the last are required.
enum Entry {
    Init, Exit, Disconnect, GetVersionNumber, SetDate, SetTerminalName, ComuniConnect, DittaConnect,
    SetDittaData, SetUser, SetEsercizio, SetEsercizioFlag, DoMenuCommand, SetGetFieldFcn, SetSetFieldFcn,
    SetPrintFlag, SetVersion, SaveObject, DeleteObject, SetSconti, SetPrezzo, SetProvvigioni, CountWindows,
    CloseAll, SetCallKMX, InitKMXServ, SetApplicationName, CreateComuni, CreateDitta, UnlockPrn, SetLockPrn,
    SetArchiviaPrn, SetColorSchema, EntryCount
};

constexpr const char* kNames[EntryCount] = {
    "KMXFrameInit", "KMXFrameExit", "KMXFrameDisconnect", "KMXFrameGetVersionNumber", "KMXFrameSetDate",
    "KMXFrameSetTerminalName", "KMXFrameComuniConnect", "KMXFrameDittaConnect", "KMXFrameSetDittaData",
    "KMXFrameSetUser", "KMXFrameSetEsercizio", "KMXFrameSetEsercizioFlag", "KMXFrameDoMenuCommand",
    "KMXFrameSetGetFieldFcn", "KMXFrameSetSetFieldFcn", "KMXFrameSetPrintFlag", "KMXFrameSetVersion",
    "KMXFrameSaveObject", "KMXFrameDeleteObject", "KMXFrameSetSconti", "KMXFrameSetPrezzo",
    "KMXFrameSetProvvigioni", "KMXFrameCountWindows", "KMXFrameCloseAll", "KMXFrameSetCallKMX",
    "KMXFrameInitKMXServ", "KMXFrameSetApplicationName", "KMXFrameCreateComuni", "KMXFrameCreateDitta",
    "KMXFrameUnlockPrn", "KMXFrameSetLockPrn", "KMXFrameSetArchiviaPrn", "KMXFrameSetColorSchema",
};

DynamicLibrary library;
void* entries[EntryCount];

// Forwards to an entry; an entry that is not there (library not loaded) answers the fallback, so
// a caller that forgot the flag never calls through a null address.
template <typename R, typename... A>
R Call(Entry e, R fallback, A... args) {
    return entries[e] ? reinterpret_cast<R (*)(A...)>(entries[e])(args...) : fallback;
}

template <typename... A>
void Send(Entry e, A... args) {
    if (entries[e]) reinterpret_cast<void (*)(A...)>(entries[e])(args...);
}

// A partial load: the library stays mapped but none of its entries is used.
bool Abandon() {
    for (void*& entry : entries) entry = nullptr;
    FrameLoaded = 0;
    return false;
}

}  // namespace

bool FrameGetFieldValue(QVObject* object, const char* column, char* value) {
    // Large enough for any column: a text buffer's length is a 16-bit number.
    static char text[65536];
    if (!value || !GetFieldValue(object, column, text, sizeof text)) return false;
    std::memcpy(value, text, std::strlen(text) + 1);
    return true;
}

bool FrameLoad(void* mainWindow) {
    if (!library.Load("KMXFRAME")) {
        FrameLoaded = 0;
        return false;
    }
    for (int e = 0; e < EntryCount; ++e) entries[e] = nullptr;
    for (int e = Init; e < SetColorSchema; ++e) {
        entries[e] = library.Entry(kNames[e]);
        if (!entries[e]) return Abandon();
    }
    entries[SetColorSchema] = library.Entry(kNames[SetColorSchema]);
    if (Call(Init, 0, mainWindow) == 0) return Abandon();
    FrameVersion[0] = '\0';
    Send(GetVersionNumber, static_cast<char*>(FrameVersion));
    FrameVersion[sizeof FrameVersion - 1] = '\0';
    FrameLoaded = 1;
    return true;
}

int FrameExit() {
    if (!FrameLoaded) return 0;
    int result = Call(Exit, 0);
    library.Unload();
    for (void*& entry : entries) entry = nullptr;
    FrameLoaded = 0;
    return result;
}

int FrameDisconnect() {
    return FrameLoaded ? Call(Disconnect, 0) : 0;
}

int FrameSetColorSchema(int schema, int bold, int fixed) {
    if (!FrameLoaded || !entries[SetColorSchema]) return 0;
    return Call(SetColorSchema, 0, schema, bold, fixed);
}

void FrameSetDate(const char* date) { Send(SetDate, date); }
void FrameSetTerminalName(const char* name) { Send(SetTerminalName, name); }
bool FrameComuniConnect(const char* s) { return Call(ComuniConnect, false, s); }
bool FrameDittaConnect(const char* s) { return Call(DittaConnect, false, s); }
void FrameSetDittaData(const char* code, const char* name) { Send(SetDittaData, code, name); }
void FrameSetUser(const char* user) { Send(SetUser, user); }
void FrameSetEsercizio(const char* year) { Send(SetEsercizio, year); }
void FrameSetEsercizioFlag(int qvf3, int qvf4, int qvf1, int qvf2) { Send(SetEsercizioFlag, qvf3, qvf4, qvf1, qvf2); }
bool FrameDoMenuCommand(int id) { return Call(DoMenuCommand, true, id); }
void FrameSetGetFieldFcn(FrameGetFieldFcn fcn) { Send(SetGetFieldFcn, fcn); }
void FrameSetSetFieldFcn(FrameSetFieldFcn fcn) { Send(SetSetFieldFcn, fcn); }
void FrameSetPrintFlag(short s1, short s2, unsigned char sw) { Send(SetPrintFlag, s1, s2, sw); }
void FrameSetVersion(const char* version) { Send(SetVersion, version); }
bool FrameSaveObject(void* object, int code) { return Call(SaveObject, true, object, code); }
bool FrameDeleteObject(void* object, int code) { return Call(DeleteObject, true, object, code); }
bool FrameSetSconti(QVObject* o1, QVObject* o2, QVObject* o3, int code, double* s1, double* s2, double* s3,
                    double* s4, double* s5, double* s6, double* s7) {
    return Call(SetSconti, false, o1, o2, o3, code, s1, s2, s3, s4, s5, s6, s7);
}
bool FrameSetPrezzo(QVObject* o1, QVObject* o2, QVObject* o3, int code, double* price) {
    return Call(SetPrezzo, false, o1, o2, o3, code, price);
}
bool FrameSetProvvigioni(QVObject* o1, QVObject* o2, QVObject* o3, int code, double* c1, double* c2) {
    return Call(SetProvvigioni, false, o1, o2, o3, code, c1, c2);
}
int FrameCountWindows() { return Call(CountWindows, 0); }
void FrameCloseAll() { Send(CloseAll); }
void FrameSetCallKMX(FrameCallKMXFcn fcn) { Send(SetCallKMX, fcn); }
void FrameInitKMXServ(QVDbase* common, QVDbase* company) { Send(InitKMXServ, common, company); }
void FrameSetApplicationName(const char* name) { Send(SetApplicationName, name); }
void FrameUnlockPrn(const char* t1, const char* t2) { Send(UnlockPrn, t1, t2); }
void FrameSetLockPrn(FramePrintLockFcn fcn) { Send(SetLockPrn, fcn); }
void FrameSetArchiviaPrn(FramePrintLockFcn fcn) { Send(SetArchiviaPrn, fcn); }
