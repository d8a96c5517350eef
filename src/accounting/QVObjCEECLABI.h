#pragma once
#include "db/QVTableRecord.h"

// The links of a classification scheme (table CEECLABI, common database): under which scheme row
// each balance classification item is shown. With the item join the item's code and description
// (TABCLABI) are read beside the link. The schema print reads the scheme rows and the accounts of
// each item through records of its own, which are not owned here yet.
class QVObjCEECLABI : public QVTableRecord {
public:
    static constexpr int ObjectId = 10163;

    QVObjCEECLABI(QVDbase* connection, QVDbase* secondConnection, bool itemJoin);

    void SetClassification(const char* code);
    void SetInterimCode(const char* code);
    void SetPrintLinks(bool on) { printLinks_ = on; }
    const char* GetClassification() const { return classification_; }

    // The links of one scheme row of the current classification; false without a statement when
    // all five parts are blank, and when nothing matches.
    bool SelectByRow(const char* section, const char* letter, const char* roman, const char* arabic, const char* lower);
    bool DeleteClassification(const char* code);
    // The links of the row of a dotted key "XX.XX.XXXX.XX.X" of the current classification.
    bool DeleteRowLinks(const char* dottedKey);

    // The link of an item in the current classification (the unique identifier).
    bool FindByCode(const char* code) override;
    // Kind 1 only: every link of the current classification in scheme-row order.
    bool BrowseRange(const char* from, const char* to, int kind) override;
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    int GetKeyCount() override { return 0; }
    const char* GetKeyCaption(int) override { return nullptr; }
    const char* GetKeyMask(int) override { return nullptr; }
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    bool FormatPrintLine(char* buffer, int) override {
        if (buffer) buffer[0] = '\0';
        return true;
    }
    void ClearRecord() override;

    // A further column declared after construction (TABCLABI columns with table 1, or added columns).
    void AddTextColumn(int table, const char* name, char* buffer, int size) { TextColumn(table, name, buffer, size); }
    bool HasItemJoin() const { return itemJoin_; }

    char CODCLASSIF[4];
    char TIPOCONTO[3];
    char LETALFABET[3];
    char NUMROMANO[5];
    char NUMARABO[3];
    char LETTERAMIN[2];
    char CODCLABI[11];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    // TABCLABI, with the item join.
    char CODICE[11];
    char DESCRIZION[76];

private:
    bool itemJoin_;
    bool printLinks_ = false;
    char classification_[4] = "";
    char interimCode_[2] = "";
};
