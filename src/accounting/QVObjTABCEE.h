#pragma once
#include "db/QVTableRecord.h"

// The rows of a balance-sheet classification scheme (table TABCEE, common database), optionally
// joined with TOTCEE, which says which rows add up into which total row. A row's key is five
// parts (section, capital letter, Roman numeral, Arabic number, lower-case letter); a part the
// row does not use is blank here and NULL in the table, and every condition tests it so.
//
// The amount records that the reclassified-balance prints read through a scheme-row object
// belong to those prints and are not owned here yet: the object reads and writes its rows, lists
// them and serves the search window.
class QVObjTABCEE : public QVTableRecord {
public:
    static constexpr int ObjectId = 10164;
    static constexpr const char* KeyMask = "XX.XX.XXXX.XX.X";

    // The five parts of a dotted key text "XX.XX.XXXX.XX.X", each blank-padded to its width.
    struct DottedKey {
        explicit DottedKey(const char* text);
        char section[3], letter[3], roman[5], arabic[3], lower[2];
    };

    // schemeConnection: the connection of the table (the common database in the windows);
    // companyConnection: the connection of the amounts; year: the reference year of the prints,
    // "9999" when the object reads no amounts.
    QVObjTABCEE(QVDbase* schemeConnection, QVDbase* companyConnection, bool totalJoin, const char* year,
                bool itemDetail);

    void SetClassification(const char* code, const char* amountCode);
    void SetInterimCode(const char* code);
    const char* GetClassification() const { return classification_; }

    // The normal (total) row of the key; the condition becomes the unique identifier. False without
    // a statement with the total join or when all five parts are blank.
    bool SelectRow(const char* section, const char* letter, const char* roman, const char* arabic, const char* lower);
    bool SelectTotalRow(const char* section, const char* letter, const char* roman, const char* arabic,
                        const char* lower);
    bool DeleteClassification(const char* code);

    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int kind) override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    int GetKeyCount() override { return totalJoin_ ? 0 : QVTableRecord::GetKeyCount(); }
    const char* GetBrowseTitle() override { return totalJoin_ ? nullptr : QVTableRecord::GetBrowseTitle(); }
    const char* GetKeyCaption(int key) override { return totalJoin_ ? nullptr : QVTableRecord::GetKeyCaption(key); }
    const char* GetKeyMask(int key) override { return totalJoin_ ? nullptr : QVTableRecord::GetKeyMask(key); }
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    // Kind 0: the list of the scheme rows, one line a call, true on the row's last line.
    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override;

    // A further column declared on the object after construction (a copy that adds columns).
    void AddTextColumn(int table, const char* name, char* buffer, int size) { TextColumn(table, name, buffer, size); }

    bool HasTotalJoin() const { return totalJoin_; }
    bool OwnsAmounts() const { return ownsAmounts_; }

    char CODCLASSIF[4];
    char TIPOCONTO[3];
    char LETALFABET[3];
    char NUMROMANO[5];
    char NUMARABO[3];
    char LETTERAMIN[2];
    char DESCRIZIO1[51];
    char DESCRIZIO2[51];
    char DESCRIZIO3[51];
    char DESCRIZIO4[51];
    char PROGSTAMPA[6];
    char DESSEPINDI[31];
    char DATOTAL_SN[2];
    char TIPORIGA[2];
    char STAMDET_SN[2];
    char STBILRI_SN[2];
    char SEPINDI_SN[2];
    char STAZERO_SN[2];
    char STADIFF_SN[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char MAPXBRL[5];
    char TASSONOM[251];
    // TOTCEE, with the total join.
    char TOT_CODCLASSIF[4];
    char TOT_PROGSTAMPA[6];
    char PROGTOTALE[6];
    char OPERAZIONE[2];

private:
    bool SelectKey(const char* rowKind, const char* section, const char* letter, const char* roman,
                   const char* arabic, const char* lower);
    const char* KindText() const;
    void SeparateIndicationText(char* out, size_t size) const;
    int LastDescriptionLine() const;

    QVDbase* companyConnection_;
    bool totalJoin_;
    bool itemDetail_;
    bool ownsAmounts_;
    char classification_[4] = "";
    char amountClassification_[4] = "";
    char interimCode_[2] = "";
    int printLine_ = 0;
    int descriptionLines_ = 0;
};
