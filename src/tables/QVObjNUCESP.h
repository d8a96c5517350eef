#pragma once
#include "db/QVTableRecord.h"

#include <memory>

class QVObjCATBENI;

// The counters of the fixed-asset numbers of a company, one per asset category (table NUCESP).
// Not browsable; it names its category through a category object on the common database.
class QVObjNUCESP : public QVTableRecord {
public:
    static constexpr int ObjectId = 10178;

    // connection: the company's; common: the common database's (the categories).
    QVObjNUCESP(QVDbase* connection, QVDbase* common);
    ~QVObjNUCESP() override;

    const char* GetBrowseTitle() override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool FindByCode(const char* category) override;
    // Keys 0 and 1: the categories from and to.
    bool BrowseRange(const char* from, const char* to, int key) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override;

    // The number for a new asset of the category: the counter's value before this draw, drawn once
    // (increment and read in one step, inside the caller's transaction or one of its own). -1 when
    // the category has no counter (no row is created) or the draw failed.
    long GetNumber(const char* category);

    char CATEGORIA[4];
    double NUMEROCESP;
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];

private:
    std::unique_ptr<QVObjCATBENI> categories_;
};
