#include "QVObjCATBENI.h"

#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr int ComputedText = 0;
}

QVObjCATBENI::QVObjCATBENI(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("CATBENI", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "PERCAMMANT", PERCAMMANT);
    Column(0, "PERCAMMNOR", PERCAMMNOR);
    Column(0, "PERCAMMDEC", PERCAMMDEC);
    Column(0, "PERCAMMACC", PERCAMMACC);
    Column(0, "PERCAMMMIN", PERCAMMMIN);
    Column(0, "PERCAMMMAX", PERCAMMMAX);
    Column(0, "TIPO", TIPO);
    Column(0, "METAPERC", METAPERC, "N");
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "PERC_CIV", PERC_CIV);
    RecordText({"CODICE", "DESCRIZION", "PERCAMMANT", "PERCAMMNOR", "PERCAMMDEC", "PERCAMMACC", "PERCAMMMIN",
                "PERCAMMMAX", "TIPO", "METAPERC", "STATO", "UTENTE", "ULT_AGG", "PERC_CIV"});
    BrowseKeys(30300, {{DescriptionMask}, {"XXX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CCATBENI", "CREATE INDEX CCATBENI ON CATBENI (CODICE)", &UniqueCodeIndexes},
             {"DCATBENI", "CREATE INDEX DCATBENI ON CATBENI (DESCRIZION)"}});
    ClearRecord();
}

const char* QVObjCATBENI::KindText(const char* kind) {
    if (std::strcmp(kind, "I") == 0) return "BENE IMMATERIALE";
    if (std::strcmp(kind, "M") == 0) return "BENE MATERIALE";
    if (std::strcmp(kind, "P") == 0) return "BENE PLURIENNALE";
    return "";
}

bool QVObjCATBENI::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) {
        std::sprintf(buffer, "%220s", "");
        return true;
    }
    const char* kind = KindText(TIPO);
    char line[400];
    std::snprintf(line, sizeof line,
                  "  %1.1s     %3.3s %40.40s %-16.16s     %1.1s     %6.2f%%  %6.2f%%  %6.2f%%  %6.2f%%  %6.2f%%  %6.2f%%"
                  "  %6.2f%%",
                  STATO, CODICE, DESCRIZION, kind, METAPERC, PERCAMMANT, PERCAMMNOR, PERCAMMDEC, PERCAMMACC, PERCAMMMIN,
                  PERCAMMMAX, PERC_CIV);
    QVReportDataset* dataset = GraphicalReports ? GetReportDataset() : nullptr;
    if (dataset) {
        dataset->SetFillMode(false, 0);
        dataset->SetReportId(50);
        dataset->SetTitle("Tabella Categorie Beni");
        dataset->DefineColumns(this);
        dataset->AddColumn("TipoCespite", ComputedText, 16);
        dataset->NewRow(0);
        dataset->WriteRecord(this);
        dataset->SetString("TipoCespite", kind);
    }
    std::sprintf(buffer, "%-220.220s", line);
    return true;
}
