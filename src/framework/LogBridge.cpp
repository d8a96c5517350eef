#include "LogBridge.h"

#include "ConnectString.h"
#include "DynamicLibrary.h"
#include "FrameBridge.h"

#include <string>

unsigned char LogLoaded = 0;

namespace {

enum Entry { I1, F, I2, M, S, D, T1, T2, T3, G, EntryCount };
constexpr const char* kNames[EntryCount] = {"KMXLogI1", "KMXLogF", "KMXLogI2", "KMXLogM", "KMXLogS",
                                            "KMXLogD", "KMXLogT1", "KMXLogT2", "KMXLogT3", "KMXLogG"};
constexpr const char* kProgramVersion = "4.53.0.0";

DynamicLibrary library;
void* entries[EntryCount];

template <typename R, typename... A>
R Call(Entry e, R fallback, A... args) {
    return LogLoaded && entries[e] ? reinterpret_cast<R (*)(A...)>(entries[e])(args...) : fallback;
}

template <typename... A>
void Send(Entry e, A... args) {
    if (LogLoaded && entries[e]) reinterpret_cast<void (*)(A...)>(entries[e])(args...);
}

}  // namespace

bool LogLoad() {
    if (LogLoaded) return true;
    if (!library.Load("KORPPLOG")) return false;
    for (int e = 0; e < EntryCount; ++e) {
        entries[e] = library.Entry(kNames[e]);
        if (!entries[e]) {
            for (void*& entry : entries) entry = nullptr;
            return false;
        }
    }
    LogLoaded = 1;
    Send(I1);
    Call(G, 0, kProgramVersion, 3);
    if (FrameLoaded) Call(G, 0, static_cast<const char*>(FrameVersion), 0);
    return true;
}

bool LogUnload() {
    if (!LogLoaded) return false;
    Send(F);
    for (void*& entry : entries) entry = nullptr;
    library.Unload();
    LogLoaded = 0;
    return true;
}

void LogCompanyOpened(const char* user, const char* date, const char* companyCode, const char* companyName,
                      const char* configurationCode, const char* companyConnect, const char* commonConnect) {
    if (!LogLoaded) return;
    std::string company = ConnectString::Masked(companyConnect ? companyConnect : "");
    std::string common = ConnectString::Masked(commonConnect ? commonConnect : "");
    Send(I2, user, date, companyCode, companyName, configurationCode, company.c_str(), common.c_str());
}

void LogMenuCommand(int commandId) { Send(M, commandId); }
void LogSaveObject(void* object, int code) { Call(S, 0, object, code); }
void LogDeleteObject(void* object, int code) { Send(D, object, code); }
void LogSetSconti(QVObject* o1, QVObject* o2, QVObject* o3, int code, double* s1, double* s2, double* s3,
                  double* s4, double* s5, double* s6, double* s7) {
    Send(T1, o1, o2, o3, code, s1, s2, s3, s4, s5, s6, s7);
}
void LogSetPrezzo(QVObject* o1, QVObject* o2, QVObject* o3, int code, double* price) {
    Send(T2, o1, o2, o3, code, price);
}
void LogSetProvvigioni(QVObject* o1, QVObject* o2, QVObject* o3, int code, double* c1, double* c2) {
    Send(T3, o1, o2, o3, code, c1, c2);
}
int LogEvent(const char* text, int code) { return Call(G, 0, text, code); }
