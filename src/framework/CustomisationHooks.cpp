#include "CustomisationHooks.h"

#include "CustomisationPlugin.h"
#include "FrameBridge.h"
#include "LogBridge.h"
#include "MessageCatalogue.h"

namespace {

constexpr int kMessageTextCode = 405;
// Codes of document events that also go to the report-data collector.
constexpr int kCollectedCodes[] = {169, 198, 207, 249, 250, 257, 478, 479, 480, 482, 483, 485, 515, 516};

HookPrintLink printLink;

bool Collected(int code) {
    for (int c : kCollectedCodes) {
        if (c == code) return true;
    }
    return false;
}

bool OfferMessageText(char* text) {
    return HookSaveObject(text, kMessageTextCode);
}

}  // namespace

bool HookSaveObject(void* object, int code) {
    LogSaveObject(object, code);
    bool sending = printLink.sendingOutput && printLink.sendingOutput();
    bool answer = true;
    if (code == kMessageTextCode || code < 0 || !sending) {
        answer = FrameLoaded ? FrameSaveObject(object, code) : CustomisationPlugin::SaveObject(object, code);
    }
    short mode = printLink.directOutputMode ? printLink.directOutputMode() : 0;
    if (Collected(code) && mode == 0 && printLink.collect) printLink.collect(object, code);
    return answer;
}

bool HookDeleteObject(void* object, int code) {
    LogDeleteObject(object, code);
    return FrameLoaded ? FrameDeleteObject(object, code) : CustomisationPlugin::DeleteObject(object, code);
}

bool HookSetSconti(QVObject* o1, QVObject* o2, QVObject* o3, int code, double* s1, double* s2, double* s3,
                   double* s4, double* s5, double* s6, double* s7) {
    LogSetSconti(o1, o2, o3, code, s1, s2, s3, s4, s5, s6, s7);
    return FrameLoaded ? FrameSetSconti(o1, o2, o3, code, s1, s2, s3, s4, s5, s6, s7)
                       : CustomisationPlugin::SetSconti(o1, o2, o3, code, s1, s2, s3, s4, s5, s6, s7);
}

bool HookSetPrezzo(QVObject* o1, QVObject* o2, QVObject* o3, int code, double* price) {
    LogSetPrezzo(o1, o2, o3, code, price);
    return FrameLoaded ? FrameSetPrezzo(o1, o2, o3, code, price)
                       : CustomisationPlugin::SetPrezzo(o1, o2, o3, code, price);
}

bool HookSetProvvigioni(QVObject* o1, QVObject* o2, QVObject* o3, int code, double* c1, double* c2) {
    LogSetProvvigioni(o1, o2, o3, code, c1, c2);
    return FrameLoaded ? FrameSetProvvigioni(o1, o2, o3, code, c1, c2)
                       : CustomisationPlugin::SetProvvigioni(o1, o2, o3, code, c1, c2);
}

void HookLaunch() {
    LogLoad();
    CustomisationPlugin::Load();
    SetMessageTextHook(&OfferMessageText);
    CustomisationPlugin::Start();
}

void HookStop() {
    LogUnload();
    CustomisationPlugin::Stop();
}

void HookInit(const char* user, const char* date, const char* companyCode, const char* companyName,
              const char* configurationCode, const char* companyConnect, const char* commonConnect,
              QVDbase* company, QVDbase* common) {
    LogCompanyOpened(user, date, companyCode, companyName, configurationCode, companyConnect, commonConnect);
    CustomisationPlugin::Init(user, date, companyCode, companyName, configurationCode, companyConnect, commonConnect,
                              company, common);
}

bool HookMenuCommand(int commandId) {
    LogMenuCommand(commandId);
    return CustomisationPlugin::DoMenuCommand(commandId);
}

void SetHookPrintLink(const HookPrintLink& link) {
    printLink = link;
}
