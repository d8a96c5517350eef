#include "ShutDown.h"

#include "admin/QVObjUTENTI.h"
#include "appstate/AccessLog.h"
#include "appstate/ApplicationState.h"
#include "db/QVDbase.h"
#include "db/TextAndAmount.h"
#include "framework/UserSettings.h"

#include <vector>

void ShutDown::LogAccess(QVDbase* common) {
    if (common == nullptr || !AccessLog::Enabled()) return;
    const ApplicationState& state = ApplicationState::Current();
    AccessLog::Entry entry;
    entry.user = IsBlank(state.UserCode().c_str()) ? "*KORMA*" : state.UserCode();
    entry.company = state.CompanyCode();
    entry.kind = "LO";
    entry.outcome = "OK";
    QVObjUTENTI user(common);
    entry.administrator = user.FindByCode(state.UserCode().c_str()) && user.AMMINIS_SN[0] == 'S';
    AccessLog::Write(common, entry, state.Today());
}

void ShutDown::RememberCompany(const Run& run) {
    std::vector<std::string> texts(3);
    if (run.companyOpen)
        texts = {run.companyCode, run.companyName, run.year};
    else if (!run.companyClosed)
        return;
    const int slots[3] = {0, 1, 3};
    for (int k = 0; k < 3; ++k) WriteUserSetting(slots[k], texts[k].data());
}
