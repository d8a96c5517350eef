#include "OnlineServices.h"

namespace {

class AbsentServices : public OnlineServices {
public:
    bool IsKORMAKbSearchEnabled() override { return false; }
    bool IsKORMAeLearningEnabled() override { return false; }
    void KorSrvDllSetParameter(int, const std::string&) override {}
    void ShowKORMAKbSearchDialogEx(const std::string&, const std::string&) override {}
    void GotoKORMAeLearningEx(const std::string&, const std::string&) override {}
};

OnlineServices*& Installed() {
    static OnlineServices* installed = nullptr;
    return installed;
}

}  // namespace

OnlineServices& OnlineServices::Current() {
    static AbsentServices absent;
    return Installed() != nullptr ? *Installed() : absent;
}

void OnlineServices::Install(OnlineServices* services) { Installed() = services; }
