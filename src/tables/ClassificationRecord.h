#pragma once
#include "CodeTableRecord.h"

#include <string>

// A table that holds several small classifications told apart by the type column TIPOTAB
// (TACLCLFO, TACLCCOS). A record object works on one type, its filter, or on all types (a blank
// filter); the code is unique within its type.
class ClassificationRecord : public CodeTableRecord {
public:
    // The type the look-ups and browses work on: one digit, or blank for all types.
    void SetLevel(const char* type);
    const char* GetLevel() const { return filter_; }

    bool BrowseFrom(const char* value, int key) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    // The code within the filter's type; a blank filter finds nothing.
    bool FindByCode(const char* code) override;
    // Clears the row but for its type, which stays as it was.
    void ClearRecord() override;

    char DESCRIZION[26];
    char TIPOTAB[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];

protected:
    struct Layout {
        int objectId;
        const char* table;
        int titleMessage;
        const char* codeMask;
        const char* codeIndex;
        const char* codeIndexCreate;
        const char* descriptionIndex;
        const char* descriptionIndexCreate;
        const char* printFormat;
    };
    ClassificationRecord(QVDbase* connection, const Layout& layout, const char* type, char* code, int codeSize);
    bool FormatPrintLine(char* buffer, int printKind) override;

private:
    char filter_[2] = "";
    char* code_;
    const char* printFormat_;
};
