#include "ReportLinkEntries.h"

int KORMARPTLNKStart(int) { return 0; }

int KORMARPTLNKSetCallbackFunction(ReportLink::Callback callback) {
    ReportLink::SetCallback(callback);
    return 0;
}

int KORMARPTLNKInitialize(int code, const char* text) { return ReportLink::Initialize(code, text); }

int KORMARPTLNKExecute(int command, const char* text, void* window) { return ReportLink::Run(command, text, window); }

int KORMARPTLNKCountWindows() { return ReportLink::CountWindows(); }

int KORMARPTLNKCloseAllWindows() { return ReportLink::CloseAllWindows(); }

int KORMARPTLNKStop() {
    ReportLink::CloseAllWindows();
    ReportLink::SetCallback(nullptr);
    return 0;
}
