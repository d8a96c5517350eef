#pragma once
#include "db/QVTableRecord.h"

// The revenue and cost accounts of each pair of contra-entry type and goods group (table TABCONT,
// company database), read by document posting. No search window offers it.
class QVObjTABCONT : public QVTableRecord {
public:
    static constexpr int ObjectId = 10117;

    explicit QVObjTABCONT(QVDbase* connection);

    const char* GetBrowseTitle() override { return nullptr; }
    bool FormatBrowseLine(char*, int) override { return false; }
    // The goods group (nine characters) of the next lookup.
    void SetLookupGroup(const char* group);
    // The row of the contra-entry type and the lookup goods group.
    bool FindByCode(const char* type) override;
    bool BrowseFrom(const char* value, int key) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override;
    // The goods group as the list shows it: 001, 001.002 or 001.002.003.
    static void GroupDisplay(const char* group, char* display);

    char TIPOCONTP[4];
    char GRUPPMERC[10];
    char SOTRICAV[11];
    char SOTCOSTO[11];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];

private:
    void AddOrder(SqlCondition& condition) const;

    char lookupGroup_[10] = "";
};
