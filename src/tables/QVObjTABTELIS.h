#pragma once
#include "db/QVTableRecord.h"

// The price-list headers (table TABTELIS, company database). An object made for the list type
// "A" (purchase) or "V" (sales) browses and titles that type only; any other type text gives an
// object over every list, whose browses order by type first and whose range has two more kinds.
class QVObjTABTELIS : public QVTableRecord {
public:
    static constexpr int ObjectId = 10019;

    QVObjTABTELIS(QVDbase* connection, const char* type);

    const char* GetBrowseTitle() override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    // Any type.
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override;

    char CODICE[6];
    char TIPO[2];
    char DESCRIZION[41];
    char VALUTA[4];
    char DATAINVALI[9];
    char DATAFIVALI[9];
    char LORDOIVA[2];
    char LISTINSUCC[6];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char LIFASCE_SN[2];
    char SCONTI_SN[2];

private:
    bool Filtered() const { return type_[0] == 'A' || type_[0] == 'V'; }

    char type_[2] = "";
};
