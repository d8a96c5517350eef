#include "QVObjTAGLIE.h"

#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"

#include <cstdio>

QVObjTAGLIE::QVObjTAGLIE(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("TAGLIE", true);
    Column(0, "CODTAGLIA", CODTAGLIA);
    Column(0, "DESCRTAG", DESCRTAG);
    for (int size = 0; size < Sizes; ++size) {
        std::snprintf(names_[size], sizeof names_[size], "TAGLIA%02d", size + 1);
        Column(0, names_[size], TAGLIA[size]);
    }
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "STATO", STATO, "S");
    RecordText({"CODTAGLIA", "DESCRTAG", "TAGLIA01", "TAGLIA02", "TAGLIA03", "TAGLIA04", "TAGLIA05", "TAGLIA06",
                "TAGLIA07", "TAGLIA08", "TAGLIA09", "TAGLIA10", "TAGLIA11", "TAGLIA12", "TAGLIA13", "TAGLIA14",
                "TAGLIA15", "TAGLIA16", "TAGLIA17", "TAGLIA18", "TAGLIA19", "TAGLIA20", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(10849, {{"XXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XX"}});
    CodeAndDescription("CODTAGLIA", CODTAGLIA, "DESCRTAG", DESCRTAG);
    Indexes({{"CTAGLIE", "CREATE INDEX CTAGLIE ON TAGLIE (CODTAGLIA)", &UniqueIndexes},
             {"DTAGLIE", "CREATE INDEX DTAGLIE ON TAGLIE (DESCRTAG)"}});
    ClearRecord();
}

// Three lines per grid whatever the kind: sizes 1 to 15 after the code and description, sizes 16
// to 20 under them, then an empty line.
bool QVObjTAGLIE::FormatPrintLine(char* buffer, int) {
    QVReportDataset* dataset = GetReportDataset();
    if (GraphicalReports && dataset && dataset->IsSetupPending()) {
        PrepareReport(65, "Stampa Tabella Taglie");
        dataset->SetSetupPending(false);
    }
    const char(*t)[5] = TAGLIA;
    switch (printLine_) {
    case 0:
        std::sprintf(buffer, "%s %s  %s %s %s %s %s %s %s %s %s %s %s %s %s %s %s %s", STATO, CODTAGLIA, DESCRTAG, t[0],
                     t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10], t[11], t[12], t[13], t[14]);
        printLine_ = 1;
        ReportRow();
        return false;
    case 1:
        std::sprintf(buffer, "%31.31s%s %s %s %s %s", " ", t[15], t[16], t[17], t[18], t[19]);
        printLine_ = 2;
        return false;
    default:
        buffer[0] = '\0';
        printLine_ = 0;
        return true;
    }
}
