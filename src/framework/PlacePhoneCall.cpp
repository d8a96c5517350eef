#include "PlacePhoneCall.h"

#include "CustomisationHooks.h"
#include "QVObjValueMap.h"

#include "db/RecordSettings.h"
#include "platform/ProcessLauncher.h"

#include <cstring>
#include <string>

namespace {

constexpr int PhoneCallHook = 413;

std::string DialledNumber(const char* number) {
    std::string dialled;
    for (const char* c = number ? number : ""; *c != '\0'; ++c) {
        if ((*c >= '0' && *c <= '9') || std::strchr("+*#", *c) != nullptr) dialled += *c;
    }
    return dialled;
}

}  // namespace

bool PlacePhoneCall(const char* number, const char* name, const char* /*comment*/) {
    QVObjValueMap request(CommonConnection, false);
    QVObjValueMap::Put(request.C_INPUT, number ? number : "");
    QVObjValueMap::Put(request.C_OUTPUT, name ? name : "");
    if (!HookSaveObject(&request, PhoneCallHook)) return false;
    const std::string dialled = DialledNumber(number);
    if (dialled.empty()) return false;
    ProcessLauncher::OpenWithDesktop("tel:" + dialled);
    return true;
}
