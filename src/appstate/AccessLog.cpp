#include "AccessLog.h"

#include "ApplicationState.h"

#include "admin/QVObjLOGACCUT.h"
#include "db/TransactionScope.h"

#include <cstdio>
#include <ctime>

bool AccessLog::Enabled() {
    ConfigOptions& options = ApplicationState::Current().ApplicationOptions();
    return options.Flag(15001) && options.Flag(15005);
}

bool AccessLog::Write(QVDbase* common, const Entry& entry, const std::string& today) {
    if (common == nullptr) return false;
    TransactionScope scope(common);
    QVObjLOGACCUT row(common);
    row.ClearRecord();
    if (!row.NewNumber()) {
        scope.Rollback();
        return false;
    }
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(row.ORALOG, sizeof row.ORALOG, "%H:%M:%S", &local);
    std::snprintf(row.CODUTENTE, sizeof row.CODUTENTE, "%-8.8s", entry.user.c_str());
    std::snprintf(row.CODDITTA, sizeof row.CODDITTA, "%.5s", entry.company.c_str());
    std::snprintf(row.DTLOG, sizeof row.DTLOG, "%.8s", today.c_str());
    std::snprintf(row.TIPOLOG, sizeof row.TIPOLOG, "%.3s", entry.kind.c_str());
    std::snprintf(row.ESITO, sizeof row.ESITO, "%.2s", entry.outcome.c_str());
    std::snprintf(row.TIPOAPPL, sizeof row.TIPOAPPL, "%s", "KOR");
    std::snprintf(row.AMMINIS_SN, sizeof row.AMMINIS_SN, "%s", entry.administrator ? "S" : "N");
    if (!row.Append(false)) {
        scope.Rollback();
        return false;
    }
    return scope.Commit();
}
