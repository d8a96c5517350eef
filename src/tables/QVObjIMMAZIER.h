#pragma once
#include "db/QVTableRecord.h"

// The pages of the company document archive (table IMMAZIER): one row per page of an archived
// document, with the page's file and the document header or journal entry it belongs to. No
// browse source: five fixed selections take the place of the keys.
class QVObjIMMAZIER : public QVTableRecord {
public:
    static constexpr int ObjectId = 10186;

    explicit QVObjIMMAZIER(QVDbase* connection);

    // Every page of one archived document; true when the statement ran.
    bool DeleteByCode(const char* code);

    const char* GetBrowseTitle() override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool FindByCode(const char*) override { return false; }
    // Kind 0 the pages of document first in page order, 1 the page in file first, 2 the pages in
    // file first or second (first alone when second is blank), 3 page 0001 of document first when
    // it is linked to header second, 4 the pages linked to journal entry first.
    bool BrowseRange(const char* first, const char* second, int kind) override;
    // Every column empty, PAGINA "0000"; DESCRIZION keeps its value.
    void ClearRecord() override;

    char CODICE[9];
    char PAGINA[5];
    char DESCRIZION[41];
    char DOCUMENTO[9];
    char NTESDOCUM[8];
    char NMOVCO[8];
};
