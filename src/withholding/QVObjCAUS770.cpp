#include "QVObjCAUS770.h"

#include "db/RecordSettings.h"

#include <cstdio>

namespace {
// The title of the reasons' search list.
constexpr int BrowseTitle = 64661;
}  // namespace

QVObjCAUS770::QVObjCAUS770(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("CAUS770", true);
    Column(0, "CAUSALE", CAUSALE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "CAUSALEX", CAUSALEX);
    RecordText({"CAUSALE", "DESCRIZION", "STATO", "UTENTE", "ULT_AGG", "CAUSALEX"});
    BrowseKeys(BrowseTitle, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XX"}});
    CodeAndDescription("CAUSALEX", CAUSALEX, "DESCRIZION", DESCRIZION);
    Indexes({{"CCA770X", "CREATE INDEX CCA770X ON CAUS770 (CAUSALEX)", &UniqueIndexes},
             {"DCA770", "CREATE INDEX DCA770 ON CAUS770 (DESCRIZION)"}});
    ClearRecord();
}

bool QVObjCAUS770::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1) std::sprintf(buffer, "  %1.1s     %2.2s    %-50.50s", STATO, CAUSALEX, DESCRIZION);
    return true;
}
