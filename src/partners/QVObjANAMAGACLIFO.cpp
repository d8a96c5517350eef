#include "QVObjANAMAGACLIFO.h"

#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr int StoredWidth = 30;
}

QVObjANAMAGACLIFO::QVObjANAMAGACLIFO(QVDbase* company, QVDbase*, int codeLength, const char* codeKind)
    : QVTableRecord(company, ObjectId), extended_(ExtendedDescriptions) {
    theCodeKind[0] = codeKind && codeKind[0] == 'N' ? 'N' : 'A';
    theCodeLength = codeLength < 1 ? 1 : codeLength > StoredWidth ? StoredWidth : codeLength;
    SetTableName("ANAMAGA", true);
    SetTableName("CLIFO", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "CODICEFORN", CODICEFORN);
    DESARCOMPL[0] = DESCRART01[0] = DESCRART02[0] = '\0';
    if (extended_) {
        Column(0, "DESARCOMPL", DESARCOMPL);
        Column(0, "DESCRART01", DESCRART01);
        Column(0, "DESCRART02", DESCRART02);
    }
    Column(1, "CODICE", CLIFO_CODICE);
    Column(1, "RAGIONESOC", RAGIONESOC);
    ClearRecord();
}

bool QVObjANAMAGACLIFO::IsCodeEmpty(const char* code) const {
    if (IsBlank(code)) return true;
    return theCodeKind[0] == 'N' && std::strtod(code, nullptr) == 0;
}

bool QVObjANAMAGACLIFO::IsArticleColumn(const char* name) const {
    static const char* const plain[] = {"CODICE", "DESCRIZION", "CODICEFORN"};
    static const char* const extended[] = {"DESARCOMPL", "DESCRART01", "DESCRART02"};
    for (const char* column : plain)
        if (std::strcmp(name, column) == 0) return true;
    if (extended_)
        for (const char* column : extended)
            if (std::strcmp(name, column) == 0) return true;
    return false;
}

bool QVObjANAMAGACLIFO::SelectBySupplier(const char* from, const char* to, const char* supplier, char* orderColumn) {
    char order[16] = "CODICE";
    if (orderColumn && !IsBlank(orderColumn)) {
        // The order column is a name pasted into the statement: only the row's own columns.
        if (std::strlen(orderColumn) >= sizeof order || !IsArticleColumn(orderColumn)) return false;
        std::snprintf(order, sizeof order, "%s", orderColumn);
    } else if (orderColumn) {
        std::strcpy(orderColumn, order);
    }
    const char* format = theCodeKind[0] == 'N' ? "%30s" : "%-30s";
    char low[StoredWidth + 1];
    char high[StoredWidth + 1];
    std::snprintf(low, sizeof low, format, from ? from : "");
    std::snprintf(high, sizeof high, format, to ? to : "");
    SqlCondition condition;
    condition.AddText("ANAMAGA.CODICEFORN=CLIFO.CODICE AND CLIFO.TIPO='F'");
    condition.AddIfGiven(" AND ANAMAGA.CODICE>='%s'", low);
    condition.AddIfGiven(" AND ANAMAGA.CODICE<='%s'", high);
    condition.AddIfGiven(" AND ANAMAGA.CODICEFORN='%s'", supplier ? supplier : "");
    condition.Add(" ORDER BY CLIFO.CODICE,ANAMAGA.%s", order);
    // A print over the whole table: its rows are read as they are printed.
    StreamNextSelection();
    return SelectWhere(condition, false);
}

bool QVObjANAMAGACLIFO::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0) {
        buffer[0] = '\0';
        return true;
    }
    const size_t length = std::strlen(CODICE);
    const char* shown = CODICE;
    if (theCodeKind[0] == 'N' && length > static_cast<size_t>(theCodeLength)) shown = CODICE + length - theCodeLength;
    std::sprintf(buffer, "%.*s %40.40s %10.10s %45.45s", theCodeLength, shown, DESCRIZION, CLIFO_CODICE, RAGIONESOC);
    return true;
}
