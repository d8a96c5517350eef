#include "ApplicationState.h"

#include "admin/QVCurrency.h"
#include "coretables/QVObjDIRITTI.h"
#include "db/RecordSettings.h"

#include <cstdio>
#include <ctime>

ApplicationState& ApplicationState::Current() {
    static ApplicationState state;
    return state;
}

void ApplicationState::SetCommonConnection(QVDbase* connection) {
    common_ = connection;
    ::CommonConnection = connection;
}

void ApplicationState::SetUserCode(const std::string& code) {
    user_ = code.substr(0, 8);
    std::snprintf(CurrentUserCode, sizeof CurrentUserCode, "%s", user_.c_str());
}

void ApplicationState::TakeToday() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d", &local);
    today_ = text;
}

bool ApplicationState::HasRight(int right) const {
    return rights_ != nullptr && rights_->HasRight(right);
}

QVCurrency& ApplicationState::Currency() const {
    return QVCurrency::Application();
}

void ApplicationState::Reset() {
    SetCommonConnection(nullptr);
    company_ = nullptr;
    SetUserCode("");
    companyCode_.clear();
    companyName_.clear();
    link_ = CompanyLink();
    year_ = 0;
    today_.clear();
    companyOptions_.Clear();
    applicationOptions_.Clear();
    rights_ = nullptr;
    helpContext_ = 0;
    office_.fill(false);
    newBankIbHeader_ = false;
    commissionSettlement_ = false;
    goodsGroupDepth_ = 3;
    binding_ = UserBinding();
}
