#pragma once
#include "db/QVTableRecord.h"

// The translations of a code table's descriptions, one row per language and code (LINGUA, CODICE,
// DESCRIZION and the audit columns). The record keeps a record of the translated table (its
// master) on the code of the current row and carries the master's own description beside the
// translation. Its search has three keys: keys 0 and 1 search the master itself, key 2 the
// translations of one language (the browse language, set by the owner). A class of the family
// declares its buffers and its master through LanguageDescriptionTable and states its formats in
// a Layout.
class LanguageDescriptionRecord : public QVTableRecord {
public:
    struct Layout {
        int objectId;
        const char* table;
        int titleMessage;
        int languageCaptionMessage;  // the caption of key 2
        const char* masks[3];
        const bool* uniqueSwitch;
        const char* codeIndex;        // the (LINGUA,CODICE) index: name and CREATE text
        const char* codeIndexCreate;
        const char* descriptionIndex;  // the (LINGUA,DESCRIZION) index
        const char* descriptionIndexCreate;
        const char* codeFormat;         // the code part of FindByCode's argument ("%4s")
        const char* rangeFormat;        // the description part of BrowseRange's bounds ("%50.50s")
        const char* listFormat;         // key 2's list text of language, code, translation, master's
        const char* printFormat;        // the print line of language, code and the two descriptions
        bool masterFirst;               // the print line shows the master's description first
    };

    bool BrowseFrom(const char* value, int key) override;
    bool Fetch() override;
    bool FormatBrowseLine(char* buffer, int key) override;
    // The first character is the language, the rest the code.
    bool FindByCode(const char* languageAndCode) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    // Empties the row, the master's description and the browse language (the master and a running
    // delegated browse stay).
    void ClearRecord() override;

    // The master record (null for a member built without one).
    QVObject* Master() const { return master_; }
    // The language that key 2 lists (one character).
    char BrowseLanguage[2] = "";
    // The master's description of the current row (empty when the master has no such code).
    const char* MasterDescription() const { return masterDescription_; }

protected:
    struct Buffers {
        char* language;
        char* code;
        char* description;
        char* masterDescription;
        int descriptionSize;
    };
    struct MasterFields {
        QVObject* record;  // owned by the member class
        const char* code;
        const char* description;
    };

    LanguageDescriptionRecord(QVDbase* connection, const Layout& layout);
    // Called by the member's constructor once its buffers and master exist.
    void Declare(const Buffers& buffers, char* stato, char* utente, char* ultAgg, int codeSize, const MasterFields& master);

private:
    // The master on the code of the current row, its description copied beside the translation.
    void SynchroniseMaster();

    Layout layout_;
    Buffers buffers_{};
    char* masterDescription_ = nullptr;
    QVObject* master_ = nullptr;
    const char* masterCode_ = "";
    const char* masterText_ = "";
    bool delegating_ = false;
};

// The buffers of a member: code and description widths given.
template <int CodeWidth, int DescriptionWidth>
class LanguageDescriptionTable : public LanguageDescriptionRecord {
public:
    char LINGUA[2];
    char CODICE[CodeWidth + 1];
    char DESCRIZION[DescriptionWidth + 1];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];

protected:
    LanguageDescriptionTable(QVDbase* connection, const Layout& layout) : LanguageDescriptionRecord(connection, layout) {}
    // Declares the columns on this object's buffers with the master given (record may be null).
    template <class Master>
    void Declare(Master* master) {
        LanguageDescriptionRecord::Declare({LINGUA, CODICE, DESCRIZION, masterText_, DescriptionWidth + 1}, STATO, UTENTE,
                                           ULT_AGG, CodeWidth + 1,
                                           {master, master ? master->CODICE : "", master ? master->DESCRIZION : ""});
    }

private:
    char masterText_[DescriptionWidth + 1] = "";
};
