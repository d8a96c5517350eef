#include "QVObjBenford.h"

#include "QVCurrency.h"
#include "TextFunctions.h"

#include "db/MessageCatalogue.h"
#include "db/QVReportDataset.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int TextKind = 0;
constexpr int DoubleKind = 1;
constexpr int ConformityMessage = 62150;
constexpr int TooFewMessage = 62151;
const char* const DigitsTitle = "Analisi numerica sulla prima e seconda cifra";
const char* const TwoDigitsTitle = "Analisi numerica sulle prime due cifre";

bool IsSeparator(char c)
{
    return c == '-' || c == '+' || c == '.' || c == ',';
}

// (observed - expected)^2 / expected and |observed - expected|, or both 0 without amounts.
void Term(double observed, double expected, bool counted, double& chi, double& deviation)
{
    if (!counted || expected <= 0) {
        chi = deviation = 0;
        return;
    }
    chi = (observed - expected) * (observed - expected) / expected;
    deviation = std::fabs(observed - expected);
}

} // namespace

QVObjBenford::QVObjBenford(QVDbase* connection) : QVTableRecord(connection, ObjectId)
{
    ClearRecord();
}

void QVObjBenford::ZeroCounts()
{
    std::memset(first_, 0, sizeof first_);
    std::memset(second_, 0, sizeof second_);
    std::memset(two_, 0, sizeof two_);
    std::memset(deviations_, 0, sizeof deviations_);
}

void QVObjBenford::ClearRecord()
{
    ZeroCounts();
    reportMode_ = 1;
    for (auto& group : switches_)
        for (int i = 0; i < 4; ++i)
            group[i] = i == 3;
    for (auto& judgement : judgements_)
        judgement[0] = judgement[1] = '\0';
    for (auto& description : descriptions_)
        description.clear();
}

double QVObjBenford::Count(Test test, int digits) const
{
    switch (test) {
    case FirstDigit: return digits >= 0 && digits < 10 ? first_[digits] : 0;
    case SecondDigit: return digits >= 0 && digits < 10 ? second_[digits] : 0;
    case FirstTwoDigits: return digits >= 0 && digits < 100 ? two_[digits] : 0;
    }
    return 0;
}

void QVObjBenford::AddAmount(char* amount)
{
    if (amount == nullptr)
        return;
    NormalizeNumberText(amount, 2);
    double value = std::fabs(std::atof(amount));
    TrimRight(amount);
    const char* t = amount;
    if (IsSeparator(*t))
        ++t;
    size_t length = std::strlen(t);
    if (value >= 1 && length > 0) {
        int d = t[0] - '0';
        if (d > 0 && d < 10)
            first_[d] += 1;
    }
    if (length > 1 && value >= 10) {
        char c = t[1];
        if (IsSeparator(c))
            c = length >= 3 ? t[2] : '\0';
        if (c >= '0' && c <= '9')
            second_[c - '0'] += 1;
    }
    if (value > 9 && length >= 2 && t[0] >= '0' && t[0] <= '9' && t[1] >= '0' && t[1] <= '9') {
        int dd = (t[0] - '0') * 10 + (t[1] - '0');
        if (dd >= 10)
            two_[dd] += 1;
    }
}

void QVObjBenford::DefineReportColumns(int layoutId, int reportIndex, QVReportDataset* dataset)
{
    ZeroCounts();
    if (reportMode_ == 0 || dataset == nullptr)
        return;
    const int r = reportIndex;
    if (r == 0) {
        dataset->SetReportIdAt(0, layoutId);
        dataset->SetTitleAt(0, DigitsTitle);
        dataset->SetLandscapeAt(0, true);
    } else {
        dataset->AddReportOriented(layoutId, DigitsTitle, true);
    }
    dataset->AddReportOriented(layoutId, TwoDigitsTitle, true);

    dataset->AddColumnAt(r, "Cifra", TextKind, 20);
    for (const char* name : {"Cifra1", "Cifra1Perc", "TotCifre", "BenfordLaw", "PercBenford"})
        dataset->AddColumnAt(r, name, DoubleKind, 6);
    dataset->AddColumnAt(r, "GVisibile1", TextKind, 1);
    dataset->AddColumnAt(r, "DVisibile1", TextKind, 1);
    for (const char* name : {"ChiQUADRO1", "ChiQUADRO1Casuale", "Cifra2", "Cifra2Perc", "TotCifre1", "BenfordLaw1",
                             "PercBenford1"})
        dataset->AddColumnAt(r, name, DoubleKind, 6);
    dataset->AddColumnAt(r, "GVisibile2", TextKind, 1);
    dataset->AddColumnAt(r, "DVisibile2", TextKind, 1);
    dataset->AddColumnAt(r, "ChiQUADRO2", DoubleKind, 6);
    dataset->AddColumnAt(r, "ChiQUADRO2Casuale", DoubleKind, 6);
    dataset->AddFooterColumnAt(r, "Scosta1", DoubleKind, 6);
    dataset->AddFooterColumnAt(r, "Scosta2", DoubleKind, 6);
    for (const char* name : {"GVisibile1", "NVisibile1", "GVisibile2", "NVisibile2", "Giudizio1", "Giudizio2"})
        dataset->AddFooterColumnAt(r, name, TextKind, 1);
    dataset->AddFooterColumnAt(r, "desGiudizio1", TextKind, 60);
    dataset->AddFooterColumnAt(r, "desGiudizio2", TextKind, 60);

    dataset->AddColumnAt(r + 1, "PrimaeSecondaCifra", TextKind, 20);
    for (const char* name :
         {"Cifra12", "Cifra12Perc", "BenfordLaw12", "PercBenford12", "ChiQUADRO12", "CauChiQUADRO12"})
        dataset->AddColumnAt(r + 1, name, DoubleKind, 6);
    dataset->AddFooterColumnAt(r + 1, "Scosta12", DoubleKind, 6);
    for (const char* name : {"GVisibile12", "NVisibile12", "Giudizio12"})
        dataset->AddFooterColumnAt(r + 1, name, TextKind, 1);
    dataset->AddFooterColumnAt(r + 1, "desGiudizio12", TextKind, 60);
}

void QVObjBenford::WriteDigitRows(int r, QVReportDataset* dataset, double& chi1, double& chi2)
{
    double n1 = 0, n2 = 0;
    for (int d = 0; d < 10; ++d) {
        n1 += first_[d];
        n2 += second_[d];
    }
    n1 = std::floor(n1);
    n2 = std::floor(n2);
    const bool write = reportMode_ != 0 && dataset != nullptr;
    for (int d = 0; d < 10; ++d) {
        if (write) {
            dataset->NewRow(r);
            char label[8];
            std::snprintf(label, sizeof label, "(%1i)", d);
            dataset->SetStringAt(r, "Cifra", label);
        }
        if (d >= 1) {
            double p = std::log10(1 + 1.0 / d);
            double chi = 0, deviation = 0;
            Term(first_[d], n1 * p, n1 > 0, chi, deviation);
            chi1 += chi;
            deviations_[FirstDigit] += deviation;
            if (write) {
                dataset->SetDoubleAt(r, "Cifra1", first_[d]);
                dataset->SetDoubleAt(r, "TotCifre", n1);
                if (n1 > 0)
                    dataset->SetDoubleAt(r, "Cifra1Perc", first_[d] / n1 * 100);
                dataset->SetDoubleAt(r, "BenfordLaw", n1 * p);
                dataset->SetDoubleAt(r, "PercBenford", p * 100);
                dataset->SetDoubleAt(r, "ChiQUADRO1", chi);
            }
        }
        double q = 0;
        for (int k = 1; k <= 9; ++k)
            q += std::log10(1 + 1.0 / (10 * k + d));
        double chi = 0, deviation = 0;
        Term(second_[d], n2 * q, n2 > 0.00005, chi, deviation);
        chi2 += chi;
        deviations_[SecondDigit] += deviation;
        if (write) {
            dataset->SetDoubleAt(r, "Cifra2", second_[d]);
            if (n2 > 0)
                dataset->SetDoubleAt(r, "Cifra2Perc", second_[d] / n2 * 100);
            dataset->SetDoubleAt(r, "TotCifre1", n2);
            dataset->SetDoubleAt(r, "BenfordLaw1", n2 * q);
            dataset->SetDoubleAt(r, "PercBenford1", q * 100);
            dataset->SetDoubleAt(r, "ChiQUADRO2", chi);
        }
    }
    if (write) {
        dataset->NewRow(r);
        dataset->SetStringAt(r, "Cifra", "Totale");
        for (const char* name : {"Cifra1", "TotCifre", "BenfordLaw"})
            dataset->SetDoubleAt(r, name, n1);
        dataset->SetDoubleAt(r, "Cifra1Perc", 100);
        dataset->SetStringAt(r, "PercBenford", "100");
        dataset->SetDoubleAt(r, "ChiQUADRO1", chi1);
        for (const char* name : {"Cifra2", "TotCifre1", "BenfordLaw1"})
            dataset->SetDoubleAt(r, name, n2);
        dataset->SetDoubleAt(r, "Cifra2Perc", 100);
        dataset->SetStringAt(r, "PercBenford1", "100");
        dataset->SetDoubleAt(r, "ChiQUADRO2", chi2);
    }
    Judge(FirstDigit, n1);
    Judge(SecondDigit, n2);
}

void QVObjBenford::WriteTwoDigitRows(int r, QVReportDataset* dataset, double& chi12)
{
    double n12 = 0;
    for (int dd = 10; dd < 100; ++dd)
        n12 += two_[dd];
    const bool write = reportMode_ != 0 && dataset != nullptr;
    for (int dd = 10; dd < 100; ++dd) {
        double s = std::log10(1 + 1.0 / dd);
        double chi = 0, deviation = 0;
        Term(two_[dd], n12 * s, n12 > 0.00005, chi, deviation);
        chi12 += chi;
        deviations_[FirstTwoDigits] += deviation;
        if (!write)
            continue;
        dataset->NewRow(r);
        char label[8];
        std::snprintf(label, sizeof label, "(%2i)", dd);
        dataset->SetStringAt(r, "PrimaeSecondaCifra", label);
        dataset->SetDoubleAt(r, "Cifra12", two_[dd]);
        if (n12 > 0)
            dataset->SetDoubleAt(r, "Cifra12Perc", two_[dd] / n12 * 100);
        dataset->SetDoubleAt(r, "BenfordLaw12", n12 * s);
        dataset->SetDoubleAt(r, "PercBenford12", s * 100);
        dataset->SetDoubleAt(r, "ChiQUADRO12", chi);
    }
    Judge(FirstTwoDigits, n12);
    if (write) {
        dataset->NewRow(r);
        dataset->SetStringAt(r, "PrimaeSecondaCifra", "Totale");
        dataset->SetDoubleAt(r, "Cifra12", n12);
        dataset->SetDoubleAt(r, "BenfordLaw12", n12);
        dataset->SetDoubleAt(r, "Cifra12Perc", 100);
        dataset->SetDoubleAt(r, "PercBenford12", 100);
        dataset->SetDoubleAt(r, "ChiQUADRO12", chi12);
    }
}

void QVObjBenford::Judge(Test test, double count)
{
    double deviation = deviations_[test];
    double conformity = count > 0 && deviation <= count ? 100 - QVCurrency::Round(deviation / count * 100, 2) : 0;
    deviations_[test] = conformity;
    if (count <= 10) {
        std::strcpy(judgements_[test], "2");
        descriptions_[test] = GetMessageText(TooFewMessage);
        deviations_[test] = -1;
        return;
    }
    std::strcpy(judgements_[test], conformity > 50 ? "1" : "3");
    char text[160];
    std::snprintf(text, sizeof text, "%s %2.2f %%", GetMessageText(ConformityMessage), conformity);
    descriptions_[test] = text;
}

void QVObjBenford::WriteFooter(int r, QVReportDataset* dataset, Test test, const char* deviationName,
                               const char* judgementName, const char* descriptionName, const char* shownName,
                               const char* hiddenName)
{
    dataset->SetFooterDoubleAt(r, deviationName, deviations_[test]);
    dataset->SetFooterStringAt(r, judgementName, judgements_[test]);
    dataset->SetFooterStringAt(r, descriptionName, descriptions_[test].c_str());
    static const char* const Shown[4][2] = {{"S", "N"}, {"N", "S"}, {"S", "S"}, {"N", "N"}};
    for (int i = 0; i < 4; ++i) {
        if (!switches_[test][i])
            continue;
        dataset->SetFooterStringAt(r, shownName, Shown[i][0]);
        dataset->SetFooterStringAt(r, hiddenName, Shown[i][1]);
    }
}

void QVObjBenford::WriteReportRows(int reportIndex, QVReportDataset* dataset)
{
    std::memset(deviations_, 0, sizeof deviations_);
    double chi1 = 0, chi2 = 0, chi12 = 0;
    WriteDigitRows(reportIndex, dataset, chi1, chi2);
    WriteTwoDigitRows(reportIndex + 1, dataset, chi12);
    if (reportMode_ == 0 || dataset == nullptr)
        return;
    WriteFooter(reportIndex, dataset, FirstDigit, "Scosta1", "Giudizio1", "desGiudizio1", "GVisibile1", "NVisibile1");
    WriteFooter(reportIndex, dataset, SecondDigit, "Scosta2", "Giudizio2", "desGiudizio2", "GVisibile2",
                "NVisibile2");
    WriteFooter(reportIndex + 1, dataset, FirstTwoDigits, "Scosta12", "Giudizio12", "desGiudizio12", "GVisibile12",
                "NVisibile12");
    if (reportIndex >= 1)
        dataset->SetFooterStringAt(0, "Visibile", reportMode_ == 1 ? "N" : "S");
}

bool QVObjBenford::BrowseRange(const char* path, const char*, int n)
{
    if (n == 0) {
        path_ = path ? path : "";
        SetEndOfData(false);
    }
    return true;
}

void QVObjBenford::AnalyseFile(QVReportDataset* dataset)
{
    FILE* file = std::fopen(path_.c_str(), "rb");
    if (file == nullptr)
        return;
    if (reportMode_ > 0 && dataset != nullptr) {
        dataset->SetFillMode(false, 0);
        dataset->SetReportId(FileReportId);
        dataset->SetMasterReport(FileReportId, "Analisi verosimiglianza da file esterno", true);
        dataset->SetLandscape(true);
        dataset->SetTitle(DigitsTitle);
    }
    DefineReportColumns(FileReportId, 0, dataset);
    char token[TokenLimit + 1];
    int length = 0;
    auto flush = [&] {
        if (length == 0)
            return;
        token[length] = '\0';
        AddAmount(token);
        length = 0;
    };
    for (int c; (c = std::fgetc(file)) != EOF;) {
        bool numeric = (c >= '0' && c <= '9') || c == '.' || c == ',';
        // A full token ends; the character that met it is dropped.
        if (numeric && length < TokenLimit)
            token[length++] = static_cast<char>(c);
        else
            flush();
    }
    flush();
    std::fclose(file);
    WriteReportRows(0, dataset);
}

bool QVObjBenford::FormatPrintLine(char* buffer, int printKind)
{
    if (buffer != nullptr)
        buffer[0] = '\0';
    if (printKind != 0)
        return true;
    AnalyseFile(GetReportDataset());
    SetEndOfData(true);
    return true;
}
