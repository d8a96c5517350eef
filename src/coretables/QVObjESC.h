#pragma once
#include "db/QVTableRecord.h"

// The company's financial years (table ESC): the four-digit year code, its first and last day,
// the journal progressives and the per-year switches. DeleteYear removes everything that belongs
// to one year and then the year itself.
class QVObjESC : public QVTableRecord {
public:
    static constexpr int ObjectId = 10046;

    explicit QVObjESC(QVDbase* connection);

    // The most recent year made current (addressable by Update and Delete); false when none.
    bool SelectLast();
    // Deletes the year's warehouse, document, VAT, journal, balance, fixed-asset, withholding and
    // inventory rows and then the year, in one transaction that is rolled back when any
    // statement or selection fails (false). vatYear is the VAT year of the VAT movements.
    bool DeleteYear(const char* year, const char* vatYear);

    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* code) override;
    // The financial year whose first and last days enclose the date (YYYYMMDD); false when none.
    bool FindByDate(const char* date);
    // Narrows a deletion of one invoice's rows to its year: by the year of yearDate and the
    // invoice date when that year spans two calendar years, by the year alone otherwise, by the
    // invoice date alone when no year encloses yearDate.
    static void AddInvoiceYear(QVDbase* connection, SqlCondition& statement, const char* yearDate,
                               const char* invoiceDate);
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override { ClearColumns(); }

    char CODICE[5];
    char INIZIOESER[9];
    char FINEESER[9];
    char DTULTCONSO[9];
    double ULTRIGGIOR;
    double PROGRDARE;
    double PROGRAVERE;
    char QVF[10][2];  // QVF1 to QVF10
    char PERIFINTRA[2];
    char PERIFINT_C[2];
    char CEEDEFINIT[2];
    char VALSTATACQ[2];
    char VALSTATVEN[2];
    char MASSA_SN[2];
    double EPROGRDARE;
    double EPROGRAVER;
    char EURO_SN[2];
    double PDET_TIPO1;
    double PDET_TIPO2;
    double PDET_TIPO3;
    char PERSEACQ[2];
    char PERSEVEN[2];
    char VENTRIMSUP[2];
};
