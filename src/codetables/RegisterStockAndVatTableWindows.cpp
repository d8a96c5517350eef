#include "RegisterStockAndVatTableWindows.h"

#include "QVWTableAGGRART.h"
#include "QVWTablePLAFOND.h"

#include "app/LauncherRegistry.h"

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
    registry.RegisterFactory("QVWTablePLAFOND", [](const std::vector<LauncherValue>&) -> QVWindow* {
        return new QVWTablePLAFOND();
    });
}
