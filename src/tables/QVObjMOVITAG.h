#pragma once
#include "db/QVTableRecord.h"

#include <memory>

class PreparedInsert;

// The size quantities of movement rows (table MOVITAG, company database): per year, movement
// number and row, twenty quantities and twenty fulfilled quantities. Not searchable, no list print.
//
// Unless asked not to, and while the connection allows prepared statements, the object prepares
// its INSERT once on a statement of its own (counted with the connection's statements) and binds
// its buffers on every AppendStamped; texts then go in padded to their width. Movement numbers are
// company-wide, so the statements that name a movement by number need not name the year.
class QVObjMOVITAG : public QVTableRecord {
public:
    static constexpr int ObjectId = 10034;
    static constexpr int Sizes = 20;

    QVObjMOVITAG(QVDbase* connection, const char* year, const char* stampDate, const char* stampUser, bool noPrepare);
    ~QVObjMOVITAG() override;

    // Whether the object inserts through its prepared statement.
    bool IsPrepared() const { return prepared_; }
    // Stamps UTENTE and ULT_AGG, saves RIGA in RIGAPROT and inserts the row.
    bool AppendStamped();
    // Stamps UTENTE and ULT_AGG and updates the current row.
    bool UpdateStamped();
    // With a blank row: every row of the movement saves its RIGA in RIGAPROT; else the row saved
    // as old row takes the new number. The statement's result.
    bool RenumberRows(const char* number, const char* newRow, const char* oldRow);
    bool DeleteByMovement(const char* year, const char* number);

    // No browse keys: the generic search window does not offer it.
    const char* GetBrowseTitle() override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    bool FormatPrintLine(char* buffer, int) override;
    // The key: the movement number in its first seven characters, the row after them.
    bool FindByCode(const char* key) override;
    // Kind 4: the 'DC' row of the number and row in from; any other kind false.
    bool BrowseRange(const char* from, const char* to, int kind) override;
    // Also gives up the prepared statement: AppendStamped in prepared mode fails afterwards.
    bool RebuildIndexes() override;
    void ClearRecord() override { ClearColumns(); }

    char ESERCIZIO[5];
    char NUMERO[8];
    char RIGA[6];
    char RIGAPROT[6];
    char TIPO[3];
    double QNTTAG[Sizes];
    double EVATAG[Sizes];
    char UTENTE[9];
    char ULT_AGG[9];

private:
    // Splits a key into number (seven characters) and row.
    static void SplitKey(const char* key, char (&number)[8], char (&row)[32]);

    char stampDate_[9] = "";
    char stampUser_[9] = "";
    bool prepared_ = false;
    char quantityNames_[2 * Sizes][9] = {};
    std::unique_ptr<PreparedInsert> insert_;
};
