#pragma once
#include <string>
#include <vector>

class FinancialYear;
class QVObjESC;

// The company's financial years as the journal entry window keeps them: one 31-character line a
// year (code, first day, last day, last consolidation, open, euro and accruals flags), the first
// day of the first year and the last day of the last. It places a date in its year and holds the
// date rules of the entry: the registration date against its year, the VAT competence of a
// purchase and the period of an accrued or deferred row.
class FinancialYearList {
public:
    // Fills the list from the years of the company in code order. With no year the list is
    // empty and the two dates keep their text; false when the selection failed.
    bool Load(QVObjESC& years, bool dualCurrency);
    const std::vector<std::string>& Lines() const { return lines_; }
    const std::string& FirstYearStart() const { return firstYearStart_; }
    const std::string& LastYearEnd() const { return lastYearEnd_; }

    // Places a date in its year: kind 'C' (the entry's year) or 'E' (the accounting accrual
    // date's, where a date before the first year takes the first). True when the record was blank
    // or the year changed; a blank date, an empty list or another kind change nothing.
    bool Find(const std::string& date, char kind, FinancialYear& record) const;
    // The date lies before the first year or after the last.
    bool IsOutside(const std::string& date) const;
    // "     DD/MM/YYYY e DD/MM/YYYY" of the first day and the last day.
    std::string RangeLine() const;

    // A registration date before its year's first day or before its last consolidation: the two
    // message lines, the format of the third and the date it shows; message 0 when it passes.
    struct DateRefusal {
        int message = 0;
        int secondMessage = 0;
        int formatMessage = 0;
        std::string date;
    };
    static DateRefusal CheckRegistrationDate(const std::string& date, const FinancialYear& year);

    // The VAT competence of a purchase: month, year and the note letter ('D' when the document's
    // month is taken, else ' ').
    struct Competence {
        int month = 0;
        int year = 0;
        char note = ' ';
    };
    static Competence PurchaseVatCompetence(bool documentDateRequired, int mode, const std::string& registrationDate,
                                            const std::string& documentDate, bool quarterlyVat);

    // The period date of an accrued (isAccrued) or deferred row against the entry's year.
    bool CheckPeriodDate(const std::string& date, bool isPeriodFrom, bool isAccrued,
                         const std::string& entryYearCode) const;

private:
    // The line of a year code, -1 when the list has none.
    int LineOfYear(long year) const;

    std::vector<std::string> lines_;
    std::string firstYearStart_;
    std::string lastYearEnd_;
};
