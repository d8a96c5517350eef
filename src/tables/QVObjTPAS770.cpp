#include "QVObjTPAS770.h"

#include "db/RecordSettings.h"

#include <cstdio>

QVObjTPAS770::QVObjTPAS770(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("TPAS770", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "IMP_IRPEF", IMP_IRPEF, 100);
    Column(0, "IMP_ENASAD", IMP_ENASAD, 100);
    Column(0, "IMP_ENASAS", IMP_ENASAS, 100);
    Column(0, "IMP_CAP", IMP_CAP, 100);
    Column(0, "IMP_INPSD", IMP_INPSD, 100);
    Column(0, "IMP_INPSS", IMP_INPSS, 100);
    Column(0, "PERC_IRPEF", PERC_IRPEF);
    Column(0, "PERC_ENASD", PERC_ENASD);
    Column(0, "PERC_ENASS", PERC_ENASS);
    Column(0, "PERC_CAP", PERC_CAP);
    Column(0, "PERC_INPSD", PERC_INPSD);
    Column(0, "PERC_INPSS", PERC_INPSS);
    Column(0, "SOTTIRPEF", SOTTIRPEF);
    Column(0, "SOTTENASD", SOTTENASD);
    Column(0, "SOTTENASS", SOTTENASS);
    Column(0, "SOTTCAP", SOTTCAP);
    Column(0, "SOTTINPSD", SOTTINPSD);
    Column(0, "SOTTINPSS", SOTTINPSS);
    Column(0, "ST_770", ST_770);
    Column(0, "CODQUADRO", CODQUADRO);
    Column(0, "CODTRIB", CODTRIB);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    // The record text carries the declaration's frame and flag and the tax payment code after the
    // accounts, on both sides.
    RecordText({"CODICE", "DESCRIZION", "IMP_IRPEF", "IMP_ENASAD", "IMP_ENASAS", "IMP_CAP", "IMP_INPSS", "IMP_INPSD",
                "PERC_IRPEF", "PERC_ENASS", "PERC_ENASD", "PERC_CAP", "PERC_INPSS", "PERC_INPSD", "SOTTIRPEF", "SOTTENASD",
                "SOTTENASS", "SOTTCAP", "SOTTINPSS", "SOTTINPSD", "CODQUADRO", "ST_770", "CODTRIB", "STATO", "UTENTE",
                "ULT_AGG"});
    BrowseKeys(16900, {{"XXXXXXXXXXXXXXXXXXXX"}, {"X"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CTPAS770", "CREATE INDEX CTPAS770 ON TPAS770 (CODICE)", &UniqueIndexes},
             {"DTPAS770", "CREATE INDEX DTPAS770 ON TPAS770 (DESCRIZION)"}});
    ClearRecord();
}

void QVObjTPAS770::ClearRecord() {
    ClearColumns();
    printLine_ = 0;
}

bool QVObjTPAS770::FormatPrintLine(char* buffer, int printKind) {
    char line[300];
    if (printKind != 0 && printKind != 1) {
        buffer[0] = '\0';
        printLine_ = 0;
        return true;
    }
    if (printLine_ == 0) {
        std::snprintf(line, sizeof line,
                      "  %1.1s     %1.1s    %20.20s  %6.2f      %6.2f      %6.2f      %6.2f      %6.2f      %6.2f", STATO, CODICE,
                      DESCRIZION, IMP_IRPEF, IMP_ENASAD, IMP_ENASAS, IMP_INPSD, IMP_INPSS, IMP_CAP);
        std::sprintf(buffer, "%-132.132s", line);
        printLine_ = 1;
        return false;
    }
    std::snprintf(line, sizeof line, "  %6.2f      %6.2f      %6.2f      %6.2f      %6.2f      %6.2f", PERC_IRPEF, PERC_ENASD,
                  PERC_ENASS, PERC_INPSD, PERC_INPSS, PERC_CAP);
    std::sprintf(buffer, "%-132.132s", line);
    printLine_ = 0;
    return true;
}
