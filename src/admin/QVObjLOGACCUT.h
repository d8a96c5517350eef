#pragma once
#include "db/QVTableRecord.h"

#include <memory>

class QVObjQVAPPCON;

// The access log (table LOGACCUT of the common database): who signed in to which company from
// which workstation, when, with what outcome, and when they signed out. Each row takes its number
// from the common counter 90100.
class QVObjLOGACCUT : public QVTableRecord {
public:
    static constexpr int ObjectId = 10422;
    static constexpr long Counter = 90100;

    explicit QVObjLOGACCUT(QVDbase* connection);
    ~QVObjLOGACCUT() override;

    // Gives the record its number (the counter value in base 36, ten digits) and the
    // workstation's configuration code. False, and NUMERO left empty, when the counter cannot be
    // read: the row must not be written then.
    bool NewNumber();
    // Every row in number order.
    bool SelectAll();

    bool WriteRecord(FILE* stream) override;
    bool ReadRecord(FILE* stream) override;
    bool RebuildIndexes() override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override { ClearColumns(); }

    char NUMERO[11];
    char CODUTENTE[9];
    char CODDITTA[6];
    char ORALOG[9];
    char DTLOG[9];
    char TIPOLOG[4];
    char ESITO[3];
    char TIPOAPPL[4];
    char AMMINIS_SN[2];
    char TERMINALE[9];

private:
    std::unique_ptr<QVObjQVAPPCON> counter_;
};
