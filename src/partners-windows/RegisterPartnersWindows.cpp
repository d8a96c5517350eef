#include "RegisterPartnersWindows.h"

#include "CustomerMasterSettings.h"
#include "QVWCustomerMaster.h"
#include "app/LauncherRegistry.h"

void RegisterPartnersWindows(LauncherRegistry& registry) {
    // The master opens empty from the menu: the row's arguments are the company's options and the
    // user's rights, read again at each opening so that a change of company shows at once.
    registry.RegisterFactory("QVWCustomerMaster", [](const std::vector<LauncherValue>&) -> QVWindow* {
        return new QVWCustomerMaster(CustomerMasterSettings::FromCompany());
    });
}
