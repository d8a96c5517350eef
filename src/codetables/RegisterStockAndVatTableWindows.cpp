#include "RegisterStockAndVatTableWindows.h"

#include "QVWPriceListRevaluation.h"
#include "QVWTableAGGRART.h"
#include "QVWTablePLAFOND.h"
#include "QVWTableTABIVA.h"
#include "QVWTableTABMAGAZ.h"
#include "QVWTableTABTELIS.h"
#include "QVWTableTABUBICA.h"

#include "app/LauncherRegistry.h"
#include "appstate/ApplicationState.h"

#include <string>
#include <vector>

namespace {

bool Flag(const std::vector<LauncherValue>& arguments, size_t index) {
    if (index >= arguments.size()) return false;
    const LauncherValue& value = arguments[index];
    return value.kind == LauncherValue::Kind::Flag ? value.flag : value.number != 0;
}

long Number(const std::vector<LauncherValue>& arguments, size_t index) {
    return index < arguments.size() ? arguments[index].number : 0;
}

}  // namespace

void RegisterStockAndVatTableWindows(LauncherRegistry& registry) {
    // Numeric article codes, and the article code width (30 when the option is not set).
    registry.RegisterFactory("QVWTableAGGRART", [](const std::vector<LauncherValue>& arguments) -> QVWindow* {
        const long width = Number(arguments, 1);
        return new QVWTableAGGRART(Flag(arguments, 0), width > 0 && width <= 30 ? static_cast<int>(width) : 30);
    });
    // The number of location levels and the captions of levels 1 to 5.
    registry.RegisterFactory("QVWTableTABUBICA", [](const std::vector<LauncherValue>& arguments) -> QVWindow* {
        std::vector<std::string> captions;
        for (size_t i = 1; i < arguments.size(); ++i) captions.push_back(arguments[i].text);
        return new QVWTableTABUBICA(Number(arguments, 0), captions);
    });
    // Addresses, groupings and planning.
    registry.RegisterFactory("QVWTableTABMAGAZ", [](const std::vector<LauncherValue>& arguments) -> QVWindow* {
        return new QVWTableTABMAGAZ(Flag(arguments, 0), Flag(arguments, 1), Flag(arguments, 2));
    });
    registry.RegisterFactory("QVWTableTABTELIS", [](const std::vector<LauncherValue>&) -> QVWindow* {
        return new QVWTableTABTELIS();
    });
    registry.RegisterFactory("QVWTableTABIVA", [](const std::vector<LauncherValue>&) -> QVWindow* {
        return new QVWTableTABIVA();
    });
    // The article code width and kind; the goods-group depth from the company's switches.
    registry.RegisterFactory("QVWPriceListRevaluation", [](const std::vector<LauncherValue>& arguments) -> QVWindow* {
        const long width = Number(arguments, 0);
        return new QVWPriceListRevaluation(width > 0 && width <= 30 ? static_cast<int>(width) : 30, Flag(arguments, 1),
                                           ApplicationState::Current().GoodsGroupDepth());
    });
    registry.RegisterFactory("QVWTablePLAFOND", [](const std::vector<LauncherValue>&) -> QVWindow* {
        return new QVWTablePLAFOND();
    });
}
