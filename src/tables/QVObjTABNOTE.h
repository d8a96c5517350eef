#pragma once
#include "db/QVTableRecord.h"

// The standard notes (table TABNOTE, company database): one row per line of a note, in a language
// (blank for the default one). Every selection keeps to the language of the filter; the browse list
// and the list print group the lines under their note.
class QVObjTABNOTE : public QVTableRecord {
public:
    static constexpr int ObjectId = 10147;

    explicit QVObjTABNOTE(QVDbase* connection);

    // The language the object works in; blank: the lines without a language.
    void SetLanguageFilter(const char* language);
    // Key 0: the notes from the code, line by line.
    bool BrowseFrom(const char* value, int key) override;
    // The code and the line under it: a further line of the same note is indented.
    bool FormatBrowseLine(char* buffer, int key) override;
    // The key text: the code in its first five characters, the line number in the next five.
    bool FindByCode(const char* key) override;
    // Key 0: the notes from and to; key 1: every line of the note from.
    bool BrowseRange(const char* from, const char* to, int key) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    // Keeps LINGUA.
    void ClearRecord() override;
    // Deletes every line of the note in the filter's language.
    bool DeleteNote(const char* code);

    char CODICE[6];
    char NOTA[41];
    char PROGRESSIV[6];
    char LINGUA[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char TDATO[11];
    char RNUMERO[22];
    char RDATA[9];

private:
    // The language condition, then " AND " when more follows.
    void AddLanguage(SqlCondition& condition) const;
    // Whether the row opens a note; the note becomes the last one shown.
    bool OpensNote();

    char language_[2] = "";
    char lastNote_[6] = "";
};
