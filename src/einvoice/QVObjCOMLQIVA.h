#pragma once
#include "db/QVTableRecord.h"

class QVObjDITTE;

// The periodic VAT settlement communication (table COMLQIVA): one row per settlement module of a
// tax year, a month for monthly payers and a quarter (the fifth for quarterly payers by option) for
// quarterly ones, with the totals of operations, the VAT due and deducted, the credits and the
// interest that the communication reports.
class QVObjCOMLQIVA : public QVTableRecord {
public:
    static constexpr int ObjectId = 10411;

    explicit QVObjCOMLQIVA(QVDbase* connection);

    // The company settles VAT monthly: the module is a month, else a quarter.
    bool monthly = false;

    void SetCompany(QVObjDITTE* company) { company_ = company; }
    QVObjDITTE* Company() const { return company_; }

    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    // Kind 100: the communication's print, the title page before the first module and a module
    // per row; one line (at least 133 bytes) a call, true with a row's last line.
    bool FormatPrintLine(char* buffer, int printKind) override;
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    // key: the year (4) and the month (2) when monthly, else the quarter (1).
    bool FindByCode(const char* key) override;
    // The modules of one communication: year and quarter; key 0 only.
    bool BrowseRange(const char* year, const char* quarter, int key) override;
    void ClearRecord() override;

    bool SetExceptionalEvents(const char* year, int number, const char* code);
    bool SetExtraordinaryOperations(const char* year, int number, const char* code);
    bool SetAdvanceMethod(const char* year, int method);
    bool MarkSent(const char* year, const char* quarter, const char* progressive);
    // Removes the year's modules of a quarter (of one month when month is not 0).
    bool DeletePeriod(const char* year, int quarter, int month);

    // The VAT of the module: due or in credit, at the cent; both 0 within half a cent.
    void ComputeVatDue(double& due, double& credit) const;
    // The module's amount to pay or in credit after interest, small debts, credits and advance.
    void ComputeAmountDue(double& toPay, double& inCredit) const;
    // Upper case in place; false (and nothing changed) for a null text or one over 128 characters.
    static bool UpperCase(char* text);
    // The module that carries the advance: December for monthly payers, the fourth or fifth quarter.
    bool IsAdvanceModule() const;

    // The amount as the telematic file writes it: two decimals after a comma, no thousands
    // separators, no leading blanks. Returns buffer (at least 20 bytes).
    static char* FormatXmlAmount(char* buffer, double amount);
    // Writes the communication file from the current row to the end of the selection: 0 when the
    // whole file is in place; -1 with no row selected, -2 for a blank name, -3 when the file could not
    // be written (an existing file of that name is then left as it was). The rows are consumed.
    int WriteXmlFile(const char* fileName, long communicationNumber);

    char ANNOIVA[5];
    char PERIODO[2];
    char MESE[3];
    char TRIMESTRE[2];
    char EVENTECCEZ[2];
    double TOTOPATT;
    double TOTOPPAS;
    double IVAESIGIB;
    double IVADETRAT;
    double DEBPRINF25;
    double CREDPREC;
    double CRANNOPREC;
    double CREDIMPOS;
    double INTIVATRIM;
    double ACCONTO;
    char FILETEL_SN[2];
    double VARIVAPREC;
    double IVAPERPREC;
    double CREDARIMB;
    double CREDACOMP;
    double IVA_CALC;
    char TIPOIMM[2];
    char PROGRESSIV[6];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char OPERSTRAOR[2];
    char TIPOACCONT[2];

    // The declarant's data of the print and the file.
    char declarantTaxCode[17] = "";
    char declarantCompanyTaxCode[12] = "";
    char declarantOffice[3] = "";
    char intermediaryTaxCode[17] = "";
    char commitmentDate[9] = "";
    // The software producer's fiscal code the installation sets; the file leaves it out when blank.
    char softwareProducerTaxCode[12] = "";
    bool declarationSigned = false;
    bool intermediarySigned = false;
    char year[5] = "";
    int moduleCounter = 1;
    int printState = 0;

private:
    bool SetCode(const char* column, const char* year, int number, const char* code);

    QVObjDITTE* company_ = nullptr;
};
