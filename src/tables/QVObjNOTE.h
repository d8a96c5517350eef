#pragma once
#include "db/QVTableRecord.h"

// The note lines of document and warehouse movement rows (table NOTE, NNOTE where NOTE is a
// reserved word): one row per 40-character line, by year, movement number, row and progressive.
// Notes typed while a document is edited are pending ('..'), possibly under a temporary number;
// the confirmations run at the save turn them into 'DC' under the final number and rows.
//
// The selections of FindByCode and BrowseRange work on the movement number and row set with
// SetMovementNumber and SetMovementRow. Movement numbers are company-wide, so the statements that
// name a movement by number need not name the year.
class QVObjNOTE : public QVTableRecord {
public:
    static constexpr int ObjectId = 10068;

    // year: the financial year of the notes (blank: none).
    QVObjNOTE(QVDbase* connection, const char* year);

    void SetMovementNumber(const char* number);
    void SetMovementRow(const char* row);
    const char* GetYear() const { return year_; }
    bool FindByYearAndCode(const char* code);

    // Mode 0 the pending notes of the movement, 1 every note of it; another mode does nothing.
    bool DeleteByMovementNumber(const char* number, int mode);
    // Mode 0 every note of the row, 1 its pending notes (the modes run opposite to the above).
    bool DeleteByMovement(const char* number, const char* row, int mode);
    bool DeleteRowNotes(const char* year, const char* number, const char* row);

    // The pending notes of the temporary number move to the number, those of the number are
    // confirmed, and the pending notes left under either are deleted. Stops at the first failed
    // statement with false, so that no pending note is deleted unless it was moved first.
    bool ConfirmPendingNotes(const char* number, const char* temporaryNumber);
    bool ConfirmNotes(const char* number);
    bool ConfirmRowNotes(const char* number, const char* newRow, const char* oldRow);

    // Renumbering the rows of a movement: mode 1 saves every note's row in UTENTE; then RenumberRow
    // moves the notes saved under the old row to the new one; mode 0 writes the user back into
    // every note of both numbers. Another mode does nothing.
    bool SetUserColumn(const char* number, const char* secondNumber, const char* user, int mode);
    bool RenumberRow(const char* number, const char* newRow, const char* savedRow);

    int GetKeyCount() override { return 1; }
    const char* GetBrowseTitle() override { return ""; }
    const char* GetKeyCaption(int) override { return nullptr; }
    const char* GetKeyMask(int) override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    // The note line of this progressive in the selection's movement row and the object's year.
    bool FindByCode(const char* progressive) override;
    // Kind 0 the lines from and to of the selection's row, 1 and 2 every note of the selection's
    // movement, 4 every line of its row; other kinds false without a statement.
    bool BrowseRange(const char* from, const char* to, int kind) override;
    bool FormatPrintLine(char* buffer, int) override;
    // Empties the columns and the selection; the year stays.
    void ClearRecord() override;

    char TIPORECORD[3];
    char ESERCIZIO[5];
    char NUMEMOVIME[8];
    char RIGAMOVIME[6];
    char PROGRESSIV[6];
    char CODICE[6];
    char NOTA[41];
    char UTENTE[9];
    char ULT_AGG[9];
    char TDATO[11];
    char RNUMERO[22];
    char RDATA[9];

private:
    // A statement of the class's own: the table name, then the format's values.
    bool Run(const char* format, ...) __attribute__((format(printf, 2, 3)));

    char year_[5] = "";
    char number_[8] = "";
    char row_[6] = "";
};
