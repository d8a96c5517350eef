#pragma once
#include "CodeTableRecord.h"

// The classifications of the company's archived images and documents (table TACLIA, company
// database), six kinds told apart by TIPOTAB. An object serves one kind (its type filter) or every
// kind (blank filter); the owner names the kinds for the list print.
class QVObjTACLIA : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10183;
    static constexpr int TypeCount = 6;

    QVObjTACLIA(QVDbase* connection, const char* typeFilter);

    void SetTypeFilter(const char* filter);
    // The names of the kinds '0' to '5', each cut to 20 characters.
    void SetTypeNames(const char* const (&names)[TypeCount]);

    // Without a filter every kind, ordered by kind first; with one, that kind only.
    bool BrowseFrom(const char* value, int key) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    // The code of the filter's kind; nothing without a filter.
    bool FindByCode(const char* code) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    // Keeps TIPOTAB.
    void ClearRecord() override;

    char CODICE[4];
    char DESCRIZION[26];
    char TIPOTAB[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];

private:
    bool Filtered() const { return filter_[0] != '\0' && filter_[0] != ' '; }
    // The name of the row's kind, or the text for a kind without a name.
    const char* TypeText() const;

    char filter_[2] = "";
    char typeNames_[TypeCount][21] = {};
};
