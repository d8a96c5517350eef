#include "CustomerMasterSettings.h"

#include "appstate/ApplicationState.h"
#include "appstate/ConfigOptions.h"

CustomerMasterSettings CustomerMasterSettings::FromCompany() {
    ApplicationState& state = ApplicationState::Current();
    ConfigOptions& o = state.CompanyOptions();
    CustomerMasterSettings s;
    s.numericCodes = o.Flag(10800);
    s.codeWidth = static_cast<int>(o.Number(10801));
    if (s.codeWidth <= 0) s.codeWidth = 6;
    s.discountCount = static_cast<int>(o.Number(10606));
    s.surchargeCount = static_cast<int>(o.Number(10608));
    s.showDiscountClass = o.Flag(10010);
    s.showPriceList = o.Flag(10013);
    s.phoneButtonOn = o.Flag(91056);
    s.wordPadButtonOn = o.Flag(90023);
    s.paintButtonOn = o.Flag(91051);
    s.wordButtonOn = o.Flag(91052);
    s.excelButtonOn = o.Flag(91053);
    s.scanButtonOn = o.Flag(91055);
    s.viewerButtonOn = o.Flag(91055);
    s.soundsButtonOn = o.Flag(91054);
    s.showCostCentre = o.Flag(10029);
    s.autoNumberPrefix = o.Flag(12) ? static_cast<int>(o.Number(12)) : -1;
    s.geoLinkOn = true;
    s.mailButtonOn = state.HasRight(267);
    s.classCount = static_cast<int>(o.Number(11000));
    for (int i = 0; i < 4; ++i) s.classTitle[i] = o.Text(11001 + i);
    s.showAgent = o.Flag(10022);
    s.showWarehouse = o.Flag(10048);
    return s;
}
