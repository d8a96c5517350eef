#pragma once
#include "db/QVTableRecord.h"

struct UnpaidBillsRequest;

// The total of the unpaid bills (instalments marked unpaid, neither re-issued nor paid since)
// that the due-date schedules and journal prints show beside their open instalments. It reads
// MOVCO under the calling print's conditions, converts to the print's currency when the print runs
// in a foreign one and answers the signed sum of what is still owed.
class QVObjMOVCOCFVEN : public QVTableRecord {
public:
    static constexpr int ObjectId = 10343;

    // euro: the euro columns and 2 decimals; join: the period condition names CFVEN too;
    // dueDates: DATASCAD is read and every row is added to the month of its due date.
    QVObjMOVCOCFVEN(QVDbase* connection, bool euro, bool join, bool dueDates);

    // The condition text holds the print's period condition (its first request.periodLength
    // characters) followed by its join tail. 0 when no row is found or the selection fails.
    double SumUnpaidBills(const char* condition, UnpaidBillsRequest& request, const char* account);

    int GetKeyCount() override { return 0; }
    const char* GetBrowseTitle() override { return nullptr; }
    const char* GetKeyCaption(int) override { return nullptr; }
    const char* GetKeyMask(int) override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool FindByCode(const char*) override { return false; }
    bool BrowseRange(const char*, const char*, int) override { return true; }
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    void ClearRecord() override { ClearColumns(); }

    char SEGNO[2];
    double IMPORTO;
    double IMPRICEVUT;
    double SPESE;
    double CAMBIO;
    char SPPAGAT_SN[2];
    char CODVALUTA[4];
    char DATACAMBIO[9];
    double IMPVALUTA;
    char DATASCAD[9];

private:
    void BuildCondition(SqlCondition& where, const char* condition, UnpaidBillsRequest& request,
                        const char* account) const;
    // The row's value, signed and converted to the print's currency where it asks for one.
    double RowValue(const UnpaidBillsRequest& request) const;
    double ToPrintCurrency(double value) const;

    bool euro_;
    bool join_;
    bool dueDates_;
    int decimals_;
};
