#pragma once
#include "db/QVTableRecord.h"

#include <memory>

class QVObjCENTRCOS;
class QVObjPIACON;

// The apportionment keys of the cost centres (table RIPARTCC, company database): for a centre to
// apportion and an associated account, the target centres and their percentages. The list prints
// three lines a row with the descriptions of both centres and of the account, each looked up only
// when it changes from the row before.
class QVObjRIPARTCC : public QVTableRecord {
public:
    static constexpr int ObjectId = 10105;

    QVObjRIPARTCC(QVDbase* connection, bool numericAccounts, int accountWidth);
    ~QVObjRIPARTCC() override;

    const char* GetKeyCaption(int key) override { return key == 0 || key == 1 ? "COD_CC" : nullptr; }
    const char* GetKeyMask(int key) override { return key == 0 || key == 1 ? "XXXXXX" : nullptr; }
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char*, int) override { return false; }
    // The first apportionment row of the centre; Fetch walks the others.
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override;
    // Deletes every apportionment row of the centre.
    bool DeleteByCentre(const char* code);

    char COD_CC[7];
    char COD_CCTARG[7];
    char SOTTOCONTO[11];
    double PERC_RIP;
    char UTENTE[9];
    char ULT_AGG[9];

private:
    struct Cache {
        char code[11] = "";
        char description[51] = "";
        bool held = false;
    };
    const char* CentreDescription(Cache& cache, const char* code);
    const char* AccountDescription(const char* code);
    void SetUpReport();

    std::unique_ptr<QVObjCENTRCOS> centres_;
    std::unique_ptr<QVObjPIACON> accounts_;
    Cache centre_;
    Cache target_;
    Cache account_;
    int printState_ = 0;
};
