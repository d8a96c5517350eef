#include "FinancialYearList.h"

#include "EntryText.h"
#include "accounting/FinancialYear.h"
#include "coretables/QVObjESC.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long Number(const std::string& text)
{
    return std::strtol(text.c_str(), nullptr, 10);
}

std::string Part(const std::string& line, size_t from, size_t width)
{
    return line.size() > from ? line.substr(from, width) : std::string();
}

std::string DayMonthYear(const std::string& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%2.2s/%2.2s/%4.4s", Part(date, 6, 2).c_str(), Part(date, 4, 2).c_str(),
                  Part(date, 0, 4).c_str());
    return text;
}

} // namespace

bool FinancialYearList::Load(QVObjESC& years, bool dualCurrency)
{
    lines_.clear();
    years.ClearRecord();
    if (!years.BrowseRange(" ", " ", 0) || years.IsEOF()) {
        bool failed = years.GetErrorCode() != 0;
        years.ClearRecord();
        return !failed;
    }
    bool first = true;
    do {
        if (first)
            firstYearStart_ = years.INIZIOESER;
        first = false;
        char line[40];
        std::snprintf(line, sizeof line, "%4.4s%8.8s%8.8s%8.8s%s%s%s", years.CODICE, years.INIZIOESER,
                      years.FINEESER, years.DTULTCONSO, years.QVF[2][0] == 'S' ? "N" : "S",
                      dualCurrency ? (years.EURO_SN[0] != '\0' ? years.EURO_SN : " ") : " ",
                      years.QVF[4][0] == 'S' ? "S" : "N");
        lines_.push_back(line);
        lastYearEnd_ = years.FINEESER;
    } while (years.Fetch());
    return true;
}

bool FinancialYearList::Find(const std::string& date, char kind, FinancialYear& record) const
{
    if ((kind != 'C' && kind != 'E') || EntryText::IsBlank(date) || lines_.empty())
        return false;
    bool wasBlank = record.IsFree();
    int index = 0;
    if (!(kind == 'E' && date.compare(0, 8, firstYearStart_) < 0)) {
        for (size_t i = 0; i < lines_.size(); ++i)
            if (Part(lines_[i], 4, 8).compare(date.substr(0, 8)) <= 0)
                index = static_cast<int>(i);
    }
    const std::string& line = lines_[index];
    bool changed = wasBlank || index != record.index;
    EntryText::Put(record.code, Part(line, 0, 4));
    EntryText::Put(record.beginDate, Part(line, 4, 8));
    EntryText::Put(record.endDate, Part(line, 12, 8));
    EntryText::Put(record.lastConsolidation, Part(line, 20, 8));
    record.open = Part(line, 28, 1) == "S";
    EntryText::Put(record.euroFlag, Part(line, 29, 1));
    EntryText::Put(record.accrualsFlag, Part(line, 30, 1));
    record.index = index;
    return changed;
}

bool FinancialYearList::IsOutside(const std::string& date) const
{
    std::string day = date.substr(0, 8);
    return day.compare(firstYearStart_) < 0 || day.compare(lastYearEnd_) > 0;
}

std::string FinancialYearList::RangeLine() const
{
    return "     " + DayMonthYear(firstYearStart_) + " e " + DayMonthYear(lastYearEnd_);
}

FinancialYearList::DateRefusal FinancialYearList::CheckRegistrationDate(const std::string& date,
                                                                        const FinancialYear& year)
{
    DateRefusal refusal;
    if (year.IsFree())
        return refusal;
    std::string day = date.substr(0, 8);
    if (day.compare(year.beginDate) < 0) {
        refusal = {25062, 25063, 25061, year.beginDate};
    } else if (day.compare(year.lastConsolidation) < 0) {
        refusal = {24943, 24944, 24942, year.lastConsolidation};
    }
    return refusal;
}

FinancialYearList::Competence FinancialYearList::PurchaseVatCompetence(bool documentDateRequired, int mode,
                                                                       const std::string& registrationDate,
                                                                       const std::string& documentDate,
                                                                       bool quarterlyVat)
{
    Competence competence;
    int registrationMonth = static_cast<int>(Number(Part(registrationDate, 4, 2)));
    int registrationYear = static_cast<int>(Number(Part(registrationDate, 0, 4)));
    if (!documentDateRequired || mode == 2) {
        competence.month = registrationMonth;
        competence.year = registrationYear;
        return competence;
    }
    if (EntryText::IsBlank(documentDate))
        return competence;
    int m = static_cast<int>(Number(Part(documentDate, 4, 2)));
    std::string y = Part(registrationDate, 0, 4);
    std::string deadline;
    char text[16];
    if (quarterlyVat) {
        if (m >= 1 && m <= 9) {
            static const char* const months[] = {"05", "08", "11"};
            deadline = y + months[(m - 1) / 3] + "16";
        }
    } else if (m >= 1 && m <= 11) {
        std::snprintf(text, sizeof text, "%02d", m + 1);
        deadline = y + text + "16";
    }
    std::string day = registrationDate.substr(0, 8);
    if (!deadline.empty() && day.compare(deadline) < 0 && documentDate.substr(0, 8).compare(y + "0101") >= 0) {
        competence.month = m;
        competence.year = static_cast<int>(Number(Part(documentDate, 0, 4)));
        competence.note = 'D';
        return competence;
    }
    competence.month = registrationMonth;
    competence.year = registrationYear;
    return competence;
}

int FinancialYearList::LineOfYear(long year) const
{
    for (size_t i = 0; i < lines_.size(); ++i)
        if (Number(Part(lines_[i], 0, 4)) == year)
            return static_cast<int>(i);
    return -1;
}

bool FinancialYearList::CheckPeriodDate(const std::string& date, bool isPeriodFrom, bool isAccrued,
                                        const std::string& entryYearCode) const
{
    if (lines_.empty())
        return false;
    long day = Number(date.substr(0, 8));
    long year = Number(entryYearCode);
    int own = LineOfYear(year);
    auto within = [&](int line) {
        return day >= Number(Part(lines_[line], 4, 8)) && day <= Number(Part(lines_[line], 12, 8));
    };
    if (isAccrued && isPeriodFrom) {
        int previous = LineOfYear(year - 1);
        if (previous >= 0)
            return within(previous);
        // Without a line of its own year there is no first day to compare with.
        return own >= 0 && day < Number(Part(lines_[own], 4, 8));
    }
    if (isAccrued || isPeriodFrom)
        return own >= 0 && within(own);
    int next = LineOfYear(year + 1);
    if (next >= 0)
        return within(next);
    return day >= Number(Part(lines_.back(), 12, 8));
}
