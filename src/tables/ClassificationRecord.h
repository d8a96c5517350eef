#pragma once
#include "CodeTableRecord.h"

#include <string>
#include <vector>

// A table that holds several small classifications told apart by the type column TIPOTAB
// (TACLCLFO, TACLCCOS, TACLIA). A record object works on one type, its filter, or on all types (a blank
// filter); the code is unique within its type.
class ClassificationRecord : public CodeTableRecord {
public:
    // The type the look-ups and browses work on: one digit, or blank for all types.
    void SetLevel(const char* type);
    const char* GetLevel() const { return filter_; }
    // The names of the types '0', '1' ... that the list print shows, each cut to 20 characters;
    // names beyond the table's types are ignored.
    void SetTypeNames(const std::vector<std::string>& names);
    // One line a row: the type's name, state, code and description; fills the report.
    bool FormatPrintLine(char* buffer, int printKind) override;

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
        // Type text, state, code and description.
        const char* printFormat;
        int typeCount;
        // The type text of a type without a name.
        int otherTypeMessage;
        int reportId;
        const char* reportTitle;
        // The report column of the type text and whether it takes the whole text (else its
        // first 20 characters, right-aligned).
        const char* typeColumn;
        bool wholeTypeText;
        // Without a filter the browse is ordered by type first, whatever the ORDER BY switch.
        bool browseByTypeFirst;
    };
    ClassificationRecord(QVDbase* connection, const Layout& layout, const char* type, char* code, int codeSize);

private:
    static constexpr int MaxTypes = 6;
    // The name of the row's type, or the text of a type without a name.
    const char* TypeText() const;

    char filter_[2] = "";
    char* code_;
    Layout layout_;
    char typeNames_[MaxTypes][21] = {};
};
