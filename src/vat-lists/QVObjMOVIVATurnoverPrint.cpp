// The print lines of the turnover record: the yearly customer and supplier lists and the list of
// partners without a valid country.
#include "QVObjMOVIVATurnover.h"

#include "QVFile.h"
#include "TextFunctions.h"
#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"
#include "platform/PrintfFormat.h"
#include "coretables/QVObjREGIVA.h"
#include "db/QVReportDataset.h"
#include "framework/SpreadsheetSink.h"
#include "db/RecordSettings.h"
#include "warehouse/QVObjCount.h"
#include "warehouse/QVObjTABIVA.h"
#include "tables/QVObjTIDOIVA.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr size_t LineSize = 133; // 132 characters and the terminator
// Column types of the report dataset.
constexpr int DatasetText = 0;
constexpr int DatasetNumber = 1;

std::string Text(int number)
{
    return GetMessageText(static_cast<unsigned short>(number));
}

std::string Amount(double value, int width = 11)
{
    char text[64];
    FormatAmount(value, width, 0, text);
    return text;
}

// " %s" of each amount.
std::string Amounts(std::initializer_list<double> values)
{
    std::string text;
    for (double value : values)
        text += " " + Amount(value);
    return text;
}

void Put(char* line, const std::string& text)
{
    std::snprintf(line, LineSize, "%-132.132s", text.c_str());
}

} // namespace

bool QVObjMOVIVATurnover::FormatPrintLine(char* buffer, int printKind)
{
    if (buffer == nullptr)
        return true;
    *buffer = '\0';
    if (printKind >= 0 && printKind <= 3)
        return PrintList(buffer, printKind);
    if (printKind == 4)
        return PrintTurnover(buffer);
    if (printKind == 5)
        return PrintMonthlyTurnover(buffer);
    if (printKind == 6)
        return PrintErrorList(buffer);
    return true;
}

bool QVObjMOVIVATurnover::SumAccount(int kind, char* accountLine)
{
    const bool customers = kind == 0 || kind == 2;
    std::snprintf(currentAccount_, sizeof currentAccount_, "%s", SOTTOCONTO);
    if (IsBlank(PAIV))
        std::snprintf(PAIV, sizeof PAIV, "************");
    std::snprintf(accountLine, LineSize, "%05d %12.12s %-50.50s %-2.2s", rowCounter_ % 100000, PAIV, RAGIONESOC,
                  PROVINCIA);
    std::snprintf(addressLines_[0], LineSize, "      %-40.40s %-25.25s", INDIR1, LOCALITA);
    std::snprintf(addressLines_[1], LineSize, "      %-40.40s", INDIR2);
    if (std::atoi(COD_NAZION) != 0)
        std::snprintf(addressLines_[2], LineSize, "      %-48.48s", NAZIONE);
    else
        *addressLines_[2] = '\0';

    ListAmounts sums;
    bool listed = false;
    do {
        if ((kind == 2 || kind == 3) && !IsCodeInFilter(CODIVA))
            continue;
        if (!DocumentTypeListed() || rates_ == nullptr)
            continue;
        char* treatment = customers ? rates_->IMPCLIENTI : rates_->IMPFORNITO;
        LookUpVatCode(treatment);
        AddRowAmounts(treatment[0], !customers, sums);
        if (treatment[0] != '0')
            listed = true;
    } while (Fetch() && std::strcmp(SOTTOCONTO, currentAccount_) == 0);

    const ListAmounts scaled = Scaled(sums);
    const double total = scaled.Total();
    if (!listed && !scaled.Any())
        return false;

    long documents = 0;
    if (kind == 0 || kind == 1) {
        SqlCondition condition("DATAREG>='%8.8s' AND DATAREG<='%8.8s' AND SOTTOCONTO='%s' AND RIGA='000'", fromDate_,
                               toDate_, currentAccount_);
        if (*register_)
            condition.Add(" AND REGISTRO='%2.2s'", register_);
        documents = condition.Overflowed() ? -1 : documentCounter_->GetCount(condition.Text());
        if (documents < 0) {
            printFailed_ = true;
            return false;
        }
        if (documents == 0)
            return false;
        bool third = !IsBlank(addressLines_[2]);
        int message = customers ? (third ? 16601 : 16600) : (third ? 16617 : 16616);
        char* target = addressLines_[third ? 2 : 1];
        std::string appended = std::string(target) + PrintfFormat::Format(Text(message).c_str(), documents);
        std::snprintf(target, LineSize, "%s", appended.c_str());
    }
    std::string line = accountLine;
    line += customers ? Amounts({scaled.taxable, scaled.tax, scaled.nonTaxable, total})
                      : Amounts({scaled.taxable, scaled.tax, scaled.nonTaxable, scaled.exempt, total});
    Put(accountLine, line);
    ++rowCounter_;
    AddToGrandTotals(scaled, total, static_cast<double>(documents));
    return true;
}

void QVObjMOVIVATurnover::AfterAccountLines()
{
    if (HasUnknownCodes(2))
        printState_ = 100;
    else
        printState_ = IsEOF() ? 10 : 0;
}

bool QVObjMOVIVATurnover::PrintList(char* line, int kind)
{
    const bool customers = kind == 0 || kind == 2;
    for (;;) {
        switch (printState_) {
        case 0:
            if (printFailed_) {
                SetEndOfData(true);
                return true;
            }
            while (!IsEOF()) {
                if (SumAccount(kind, line)) {
                    printState_ = 2;
                    return false;
                }
                if (printFailed_) {
                    *line = '\0';
                    SetEndOfData(true);
                    return true;
                }
            }
            *line = '\0'; // the last account read was not printed
            if (customers) {
                printState_ = 11;
                return false; // an empty line
            }
            printState_ = 10;
            continue;
        case 2:
            Put(line, addressLines_[0]);
            if (!IsBlank(addressLines_[1]))
                printState_ = 4;
            else if (!IsBlank(addressLines_[2]))
                printState_ = 6;
            else
                AfterAccountLines();
            return false;
        case 4:
            Put(line, addressLines_[1]);
            if (!IsBlank(addressLines_[2]))
                printState_ = 6;
            else
                AfterAccountLines();
            return false;
        case 6:
            Put(line, addressLines_[2]);
            AfterAccountLines();
            return false;
        case 100:
        case 101:
        case 102:
        case 103:
            return PrintUnknownCodes(line, 100, IsEOF() ? 10 : 0);
        case 200:
        case 201:
        case 202:
        case 203:
            return PrintUnknownCodes(line, 200, 15);
        default:
            return customers ? PrintCustomerEnd(line, kind) : PrintSupplierEnd(line, kind);
        }
    }
}

bool QVObjMOVIVATurnover::PrintUnknownCodes(char* line, int first, int next)
{
    int step = printState_ - first;
    if (step == 1 && !HasUnknownCodes(0))
        step = 2;
    if (step == 2 && !HasUnknownCodes(1))
        step = 3;
    switch (step) {
    case 0:
        break;
    case 1:
        Put(line, PrintfFormat::Format(Text(16614).c_str(), unknownTypes_.c_str()));
        break;
    case 2:
        Put(line, PrintfFormat::Format(Text(16615).c_str(), unknownCodes_.c_str()));
        break;
    default:
        ClearUnknownCodes();
        printState_ = next;
        return false;
    }
    printState_ = first + step + 1;
    return false;
}

bool QVObjMOVIVATurnover::PrintCustomerEnd(char* line, int kind)
{
    switch (printState_) {
    case 10:
        printState_ = 11;
        return false;
    case 11:
        std::snprintf(line, LineSize, "%73.73s----------- ----------- ----------- -----------", " ");
        printState_ = 12;
        return false;
    case 12:
        Put(line, PrintfFormat::Format(Text(16602).c_str(), " ") +
                      Amounts({grandTaxable_, grandTax_, grandNonTaxable_, grandTotal_}));
        printState_ = 20;
        return false;
    case 30:
        Put(line, PrintfFormat::Format(Text(16609).c_str(), Amount(grandTaxable_).c_str()));
        break;
    case 31:
        Put(line, PrintfFormat::Format(Text(16610).c_str(), Amount(grandTax_).c_str()));
        break;
    case 32:
        Put(line, PrintfFormat::Format(Text(16611).c_str(), Amount(grandNonTaxable_).c_str()));
        break;
    case 33:
        std::snprintf(line, LineSize, "%25.25s -----------", " ");
        break;
    case 34: {
        std::string text = PrintfFormat::Format(Text(16612).c_str(), Amount(grandTotal_).c_str());
        if (kind == 0)
            text += PrintfFormat::Format(Text(16613).c_str(), grandDocuments_);
        Put(line, text);
        printState_ = 0;
        return true;
    }
    default:
        return PrintCommonEnd(line, true);
    }
    ++printState_;
    return false;
}

bool QVObjMOVIVATurnover::PrintSupplierEnd(char* line, int kind)
{
    switch (printState_) {
    case 10: {
        ListAmounts outside;
        long rows = 0;
        if (TotalOutsideLists(outside.taxable, outside.tax, outside.nonTaxable, outside.exempt, rows)) {
            const ListAmounts scaled = Scaled(outside);
            const double total = scaled.Total();
            char head[80];
            std::snprintf(head, sizeof head, "%-72.72s", Text(16618).c_str());
            Put(line, head + Amounts({scaled.taxable, scaled.tax, scaled.nonTaxable, scaled.exempt, total}));
            if (rows != 0)
                std::snprintf(addressLines_[0], LineSize, "%s", PrintfFormat::Format(Text(16619).c_str(), " ", rows).c_str());
            else
                *addressLines_[0] = '\0';
            AddToGrandTotals(scaled, total, static_cast<double>(rows));
            printState_ = 11;
        } else {
            printState_ = 15;
        }
        return false;
    }
    case 11:
        if (!IsBlank(addressLines_[0])) {
            Put(line, addressLines_[0]);
            printState_ = 12;
        } else {
            printState_ = HasUnknownCodes(2) ? 200 : 15;
        }
        return false;
    case 12:
        printState_ = HasUnknownCodes(2) ? 200 : 15;
        return false;
    case 15:
        std::snprintf(line, LineSize, "%73.73s----------- ----------- ----------- ----------- -----------", " ");
        printState_ = 16;
        return false;
    case 16:
        Put(line, PrintfFormat::Format(Text(16620).c_str(), " ") +
                      Amounts({grandTaxable_, grandTax_, grandNonTaxable_, grandExempt_, grandTotal_}));
        printState_ = 20;
        return false;
    case 30:
        Put(line, PrintfFormat::Format(Text(16627).c_str(), Amount(grandTaxable_).c_str()));
        break;
    case 31:
        Put(line, PrintfFormat::Format(Text(16628).c_str(), Amount(grandTax_).c_str()));
        break;
    case 32:
        Put(line, PrintfFormat::Format(Text(16629).c_str(), Amount(grandNonTaxable_).c_str()));
        break;
    case 33:
        Put(line, PrintfFormat::Format(Text(16644).c_str(), Amount(grandExempt_).c_str()));
        break;
    case 34:
        std::snprintf(line, LineSize, "%32.32s -----------", " ");
        break;
    case 35: {
        std::string text = PrintfFormat::Format(Text(16630).c_str(), Amount(grandTotal_).c_str());
        if (kind == 1)
            text += PrintfFormat::Format(Text(16631).c_str(), grandDocuments_);
        Put(line, text);
        printState_ = 0;
        return true;
    }
    default:
        return PrintCommonEnd(line, false);
    }
    ++printState_;
    return false;
}

// States 20 to 29 of both lists: the period, the register and the VAT codes of the filter.
bool QVObjMOVIVATurnover::PrintCommonEnd(char* line, bool customers)
{
    const int offset = customers ? 0 : 18; // 16603.. for customers, 16621.. for suppliers
    switch (printState_) {
    case 22:
        Put(line, Text(16603 + offset));
        break;
    case 24: {
        std::string text = PrintfFormat::Format(Text(16604 + offset).c_str(), Field(fromDate_, 6, 2).c_str(),
                                                Field(fromDate_, 4, 2).c_str(), Field(fromDate_, 0, 4).c_str());
        char to[40];
        std::snprintf(to, sizeof to, " - %2.2s/%2.2s/%4.4s", Field(toDate_, 6, 2).c_str(), Field(toDate_, 4, 2).c_str(),
                      Field(toDate_, 0, 4).c_str());
        text += to;
        if (*register_)
            text += PrintfFormat::Format(Text(16605 + offset).c_str(), register_, registerDescription_);
        else
            text += Text(16606 + offset);
        Put(line, text);
        break;
    }
    case 26: {
        std::string text = Text(16607 + offset);
        if (filterCount_ == 0) {
            Put(line, text + Text(16608 + offset));
            printState_ = 29;
            return false;
        }
        Put(line, text);
        break;
    }
    case 28: {
        int slot = filterCount_ - 1;
        if (slot >= 0 && slot < FilterSlots) {
            char description[51] = "";
            if (rates_ != nullptr && rates_->FindByCode(filter_[slot]))
                std::snprintf(description, sizeof description, "%s", rates_->DESCRIZION);
            else if (rates_ != nullptr)
                rates_->ClearRecord();
            std::snprintf(line, LineSize, "      %-4.4s %-50.50s", filter_[slot], description);
        }
        if (--filterCount_ > 0)
            return false;
        filterCount_ = 0;
        break;
    }
    default:
        break; // 20, 21, 23, 25, 27, 29: empty lines
    }
    ++printState_;
    return false;
}

bool QVObjMOVIVATurnover::PrintErrorList(char* line)
{
    QVReportDataset* dataset = GraphicalReports ? GetReportDataset() : nullptr;
    if (printState_ == 0) {
        if (dataset != nullptr && dataset->IsSetupPending()) {
            dataset->SetFillMode(false, 3);
            dataset->SetReportId(1952);
            dataset->DefineColumns(this);
            dataset->SetTitle("Stampa Errori");
            dataset->AddColumn("RigaStampa", DatasetText, 220);
            dataset->SetSetupPending(false);
        }
        if (!errorFileOpen_) {
            SetEndOfData(true); // nothing was logged: nothing to print
            return true;
        }
        CloseErrorFile(true);
        printState_ = 1;
    }
    char text[QVFile::LineSize];
    if (errorFile_ != nullptr && errorFile_->ReadLine(text) >= 0) {
        Put(line, text);
        if (dataset != nullptr) {
            dataset->NewRow(0);
            dataset->SetString("RigaStampa", text);
        }
        return false;
    }
    SetEndOfData(true);
    CloseErrorFile(false);
    printState_ = 0;
    return true;
}

std::string QVObjMOVIVATurnover::TurnoverAmount(double value) const
{
    char text[64];
    FormatAmount(value, 17, euroAmounts ? EuroDecimals : NationalDecimals, text);
    return text;
}

void QVObjMOVIVATurnover::WriteSpreadsheetAccount()
{
    if (!spreadsheet)
        return;
    // The leading apostrophe keeps the code a text; cells take no padding blanks.
    WriteSpreadsheetText(1, spreadsheetRow, ("'" + TrimmedRight(SOTTOCONTO)).c_str());
    WriteSpreadsheetText(2, spreadsheetRow, TrimmedRight(RAGIONESOC).c_str());
}

bool QVObjMOVIVATurnover::CountsInTurnover()
{
    if (IsBlank(REGCOLLEG) || linkedRegisters_ == nullptr)
        return true;
    if (!linkedRegisters_->FindByCode(REGCOLLEG))
        return true;
    return linkedRegisters_->TIPO[0] != 'Q' && linkedRegisters_->TIPO[0] != 'S';
}

QVReportDataset* QVObjMOVIVATurnover::TurnoverDataset(int reportId, const char* title)
{
    QVReportDataset* dataset = GraphicalReports ? GetReportDataset() : nullptr;
    if (dataset == nullptr)
        return nullptr;
    // The declarations count only until the first row.
    dataset->SetFillMode(false, 3);
    dataset->SetReportId(reportId);
    dataset->SetLandscape(false);
    dataset->DefineColumns(this);
    dataset->SetTitle(title);
    dataset->AddColumn("Fatturato", DatasetNumber, 2);
    return dataset;
}

bool QVObjMOVIVATurnover::PrintTurnover(char* line)
{
    QVReportDataset* dataset = TurnoverDataset(515, "Stampa Valorizzazione Fatturato");
    switch (printState_) {
    case 0: {
        if (IsEOF()) {
            printState_ = 1;
            return PrintTurnover(line);
        }
        std::snprintf(currentAccount_, sizeof currentAccount_, "%s", SOTTOCONTO);
        std::string text = std::string(SOTTOCONTO) + " " + Field(RAGIONESOC, 0, 50);
        WriteSpreadsheetAccount();
        if (dataset != nullptr) {
            dataset->NewRow(0);
            dataset->WriteRecord(this);
        }
        double total = 0;
        do {
            if (CountsInTurnover())
                total += euroAmounts ? EIMPONIBIL : IMPONIBILE;
        } while (Fetch() && std::strcmp(SOTTOCONTO, currentAccount_) == 0);
        grandTotal_ += total;
        Put(line, text + " " + TurnoverAmount(total));
        if (dataset != nullptr)
            dataset->SetDouble("Fatturato", total);
        if (spreadsheet) {
            WriteSpreadsheetNumber(3, spreadsheetRow, total);
            ++spreadsheetRow;
        }
        if (IsEOF())
            printState_ = 1;
        return false;
    }
    case 1:
        std::snprintf(line, LineSize, "%-61.61s =================", " ");
        printState_ = 2;
        return false;
    default:
        std::snprintf(line, LineSize, "%-61.61s %s", " ", TurnoverAmount(grandTotal_).c_str());
        if (dataset != nullptr) {
            dataset->AddFooterColumn("IntestazioneColonnaCliFor", DatasetText, 20);
            dataset->SetFooterString("IntestazioneColonnaCliFor", Text(partnerType_ == 'C' ? 16449 : 16450).c_str());
        }
        return true;
    }
}

bool QVObjMOVIVATurnover::SumAccountByMonth(double& total)
{
    for (int i = 0; i < 12; ++i) {
        monthOfSlot_[i] = 0;
        amountOfSlot_[i] = 0;
    }
    int slot = 0;
    monthOfSlot_[0] = std::atoi(Field(DATAREG, 4, 2).c_str());
    total = 0;
    do {
        if (!CountsInTurnover())
            continue;
        int month = std::atoi(Field(DATAREG, 4, 2).c_str());
        if (month != monthOfSlot_[slot]) {
            if (++slot >= 12)
                return false;
            monthOfSlot_[slot] = month;
        }
        double amount = euroAmounts ? EIMPONIBIL : IMPONIBILE;
        amountOfSlot_[slot] += amount;
        total += amount;
    } while (Fetch() && std::strcmp(SOTTOCONTO, currentAccount_) == 0);
    rowCounter_ = slot;
    return true;
}

bool QVObjMOVIVATurnover::PrintMonthlyTurnover(char* line)
{
    if (printState_ == 0) {
        if (IsEOF()) {
            printState_ = 30;
            return PrintMonthlyTurnover(line);
        }
        QVReportDataset* dataset = TurnoverDataset(516, "Stampa Valorizzazione Fatturato Dettaglio Mensile");
        if (dataset != nullptr) {
            dataset->DefineDetailColumns(this);
            dataset->AddDetailColumn("Mese", DatasetText, 10);
            dataset->AddDetailColumn("TotaleMese", DatasetNumber, 2);
            dataset->AddDetailColumn("ProgressivoMese", DatasetNumber, 2);
            dataset->NewRow(0);
            dataset->WriteRecord(this);
        }
        std::snprintf(currentAccount_, sizeof currentAccount_, "%s", SOTTOCONTO);
        std::string text = std::string(SOTTOCONTO) + " " + Field(RAGIONESOC, 0, 50);
        WriteSpreadsheetAccount();
        double total = 0;
        if (!SumAccountByMonth(total)) {
            // The slots hold twelve months: a longer period would mix months of two years.
            Put(line, Text(PeriodTooLongMessage));
            SetEndOfData(true);
            return true;
        }
        grandTotal_ += total;
        accountTotal_ = total;
        Put(line, text + " " + TurnoverAmount(total));
        if (dataset != nullptr)
            dataset->SetDouble("Fatturato", total);
        printState_ = 1;
        return false;
    }
    if (printState_ >= 1 && printState_ <= 12) {
        const int slot = printState_ - 1;
        if (printState_ == 1)
            grandTaxable_ = 0;
        grandTaxable_ += amountOfSlot_[slot];
        char month[10];
        GetMonthName(month, monthOfSlot_[slot]);
        char text[LineSize];
        std::snprintf(text, sizeof text, "%11.11s%-9.9s     %s     %s", " ", month, TurnoverAmount(amountOfSlot_[slot]).c_str(),
                      TurnoverAmount(grandTaxable_).c_str());
        Put(line, text);
        if (spreadsheet) {
            // Months before the first month belong to the next year of the period.
            int column = (monthOfSlot_[slot] - firstMonth + 12) % 12 + 3;
            WriteSpreadsheetNumber(column, spreadsheetRow, amountOfSlot_[slot]);
        }
        if (QVReportDataset* dataset = GraphicalReports ? GetReportDataset() : nullptr) {
            dataset->NewDetailRow(0);
            dataset->WriteDetailRecord(this);
            dataset->SetDetailString("Mese", month);
            dataset->SetDetailDouble("TotaleMese", amountOfSlot_[slot]);
            dataset->SetDetailDouble("ProgressivoMese", grandTaxable_);
        }
        if (--rowCounter_ >= 0)
            ++printState_;
        else
            printState_ = IsEOF() ? 30 : 20;
        return false;
    }
    switch (printState_) {
    case 20:
    case 30:
        if (spreadsheet) {
            WriteSpreadsheetNumber(monthCount + 3, spreadsheetRow, accountTotal_);
            ++spreadsheetRow;
        }
        printState_ = printState_ == 20 ? 0 : 31;
        return false;
    case 31:
        std::snprintf(line, LineSize, "%-61.61s ==================", " ");
        printState_ = 32;
        return false;
    default:
        std::snprintf(line, LineSize, "%-61.61s %s", " ", TurnoverAmount(grandTotal_).c_str());
        return true;
    }
}
