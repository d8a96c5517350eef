#pragma once
#include "db/QVTableRecord.h"

#include <memory>
#include <string>
#include <vector>

class QVObjDIZIONAR;
class QVObjIMMAZIER;

// The entries of the company document archive (table IMMAZIEN): protocol, date, description,
// classification codes, folder and five keyword texts of one archived document, whose pages are
// in IMMAZIER under the entry named in DOCUMENTO (an entry may use another entry's document). The
// keyword dictionary DIZIONAR is kept in step with KEY1 to KEY5 by Append, Update and Delete.
//
// Built with the keyword join, the object reads IMMAZIEN with DIZIONAR: the keyword selections
// work and the plain ones (by folder, by document, SelectFiltered) answer false without a
// statement. Entries are listed to a user of a privacy level at that level, or at it and above.
// Nothing here opens a transaction: the caller's save holds the entry, its keywords and pages.
class QVObjIMMAZIEN : public QVTableRecord {
public:
    static constexpr int ObjectId = 10185;
    static constexpr int Words = 10;

    // The criteria of SelectFiltered and MatchesCriteria; a blank one is not applied.
    struct Criteria {
        std::string dateFrom, dateTo, protocolFrom, protocolTo, folder;
        std::string tab[6];
        std::string subAccount, costCentre, user;
    };

    QVObjIMMAZIEN(QVDbase* connection, const char* privacyLevel, bool exactPrivacy, bool keywordJoin);
    ~QVObjIMMAZIEN() override;

    // Adds the entry's keywords of KEY1 to KEY5, then the entry; false at the first failed step.
    bool Append(bool throughConnection);
    // Replaces the entry's keywords with those of KEY1 to KEY5, then updates the entry.
    bool Update(bool throughConnection);
    // Removes the entry's keywords and pages, then the entry.
    bool Delete(bool throughConnection);
    // One dictionary row per piece of the text (cut at '.', ',', ';' and ':', in capitals, at most
    // 25 characters, blank pieces skipped) for the entry; false at the first failed insert.
    bool AddKeywords(const char* text, const char* entry);
    // Whether another entry uses this entry's document; also when the count failed, so that no
    // caller deletes pages another entry may still show.
    bool IsDocumentShared();
    // Every entry of the document with its keywords and pages; false at the first failed step.
    bool DeleteByDocument(const char* document);
    // The document type range of the two selections below (blank bounds not applied).
    void SetTypeRange(const char* from, const char* to);
    // Entries by the criteria, the privacy level and the type range, in date order; without the
    // keyword join only.
    bool SelectFiltered(const Criteria& criteria);
    // Entries that have any of the words (up to ten, in capitals) as a keyword, one row per matching
    // keyword; with the keyword join only.
    bool SelectByKeywords(const std::vector<std::string>& words);
    // Whether the current row meets every criterion that is given.
    bool MatchesCriteria(const Criteria& criteria) const;
    // Whether every given word occurs in one of KEY1 to KEY5 (which are put in capitals); with the
    // keyword join only.
    bool MatchesKeywords(const std::vector<std::string>& words);

    // No browse keys: the generic search window does not offer it.
    const char* GetBrowseTitle() override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool FindByCode(const char* code) override;
    // Kind 0 the entries of the folder from, visible at the user's privacy level; 1 the entries of
    // the document from (both without the keyword join); 2 the entries of the keyword from (with
    // it). Other kinds false.
    bool BrowseRange(const char* from, const char* to, int kind) override;
    bool FormatPrintLine(char* buffer, int) override;
    void ClearRecord() override;

    char CODICE[9];
    char TIPODOCUM[3];
    char PROTOCOLLO[11];
    char DATA[9];
    char DESCRIZION[41];
    char SOTTOCONTO[11];
    char CCOSTO[7];
    char TAB[6][4];
    char CARTELLA[11];
    char KEY[5][61];
    char DOCUMENTO[9];
    char PRIV_IA[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    // The joined dictionary row (keyword join only).
    char KEYWORD[26];
    char DIZ_DOCUMENTO[9];

private:
    bool AddEntryKeywords();
    // The codes of the document's entries (through a plain object when this one joins).
    bool DocumentEntries(const char* document, std::vector<std::string>& codes);
    void AddPrivacy(SqlCondition& condition, const char* prefix) const;
    void AddTypeRange(SqlCondition& condition, const char* prefix) const;

    char privacy_[2] = "";
    bool exactPrivacy_;
    bool keywordJoin_;
    char typeFrom_[3] = "";
    char typeTo_[3] = "";
    std::unique_ptr<QVObjIMMAZIER> pages_;
    std::unique_ptr<QVObjDIZIONAR> dictionary_;
};
