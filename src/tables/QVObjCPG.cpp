#include "QVObjCPG.h"

#include "QVObjBOLLI.h"
#include "QVObjRPG.h"
#include "admin/QVCurrency.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/TableParameters.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// Computed dataset columns are texts.
constexpr int ComputedText = 0;
const char* const FiftyX = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";
const char BaseDateRuleCodes[] = "FMIL";
const unsigned short BaseDateRuleMessages[] = {27200, 27201, 27202, 27225};
const char* const PaymentTypeCodes[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "B", "F", "A"};
const unsigned short PaymentTypeMessages[] = {27211, 27212, 27213, 27214, 27215, 27216, 27217,
                                              27218, 27219, 27220, 27221, 27224, 27222};
// The mode of the electronic invoice that has no catalogue text.
const char* const LastPaymentMode = "PagoPA";

template <size_t N>
void CopyCut(char (&target)[N], const char* text) {
    std::snprintf(target, N, "%s", text ? text : "");
}

bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int MonthLength(int year, int month) {
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && LeapYear(year) ? 29 : lengths[month - 1];
}

// The end of the month, or day 30 (28 in February) for commercial months.
int MonthEnd(int year, int month, bool commercial) {
    if (commercial) return month == 2 ? 28 : 30;
    return MonthLength(year, month);
}

// A month carried past December moves into the following years.
void Normalise(int& year, int& month) {
    while (month > 12) {
        month -= 12;
        ++year;
    }
}

// A valid calendar date of exactly eight digits, YYYYMMDD.
bool ReadDate(const char* text, int& year, int& month, int& day) {
    if (!text) return false;
    for (int i = 0; i < 8; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    if (text[8] != '\0' && text[8] != ' ') return false;
    auto number = [text](int from, int length) {
        int value = 0;
        for (int i = from; i < from + length; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    year = number(0, 4);
    month = number(4, 2);
    day = number(6, 2);
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= MonthLength(year, month);
}

// A two-digit text of the customer: blank, 0, negative or not a number reads as 0, "not set".
int SetNumber(const char* text) {
    if (!text) return 0;
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text) return 0;
    return value > 0 && value < 100 ? static_cast<int>(value) : 0;
}

bool Is(const char* column, const char* value) { return std::strcmp(column, value) == 0; }
bool IsBlank(const char* text) {
    for (; text && *text; ++text)
        if (*text != ' ') return false;
    return true;
}
}  // namespace

QVObjCPG::QVObjCPG(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    amountDecimals_ = NationalDecimals;
    char adder[16];
    std::snprintf(adder, sizeof adder, "%.*s", static_cast<int>(std::min(10L, std::max(0L, amountDecimals_)) + 1),
                  ".4999999999");
    roundingAdder_ = std::atof(adder);
    std::memset(instalments_, 0, sizeof instalments_);
    stampDuty_ = std::make_unique<QVObjBOLLI>(connection);
    if (!stampDuty_->FindByCode("")) stampDuty_->ClearRecord();
    rows_ = std::make_unique<QVObjRPG>(connection);
    LoadTexts();
    if (EuroPrint && EuroCompany) std::snprintf(amountFormat_, sizeof amountFormat_, "%%14.%df", 2);
    else std::snprintf(amountFormat_, sizeof amountFormat_, "%%14.%1.0ff", static_cast<double>(amountDecimals_));

    SetTableName("CPG", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "INIZIOCAL", INIZIOCAL);
    Column(0, "TPRATA", TPRATA);
    Column(0, "MESECOMM", MESECOMM);
    Column(0, "SCONTOVALU", SCONTOVALU);
    Column(0, "CODLINGUA", CODLINGUA);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "RATECOSTAN", RATECOSTAN);
    Column(0, "EXPORTED", EXPORTED, "N");
    Column(0, "AMOD_INCAS", AMOD_INCAS);
    Column(0, "APAESE_PAG", APAESE_PAG);
    Column(0, "VMOD_INCAS", VMOD_INCAS);
    Column(0, "VPAESE_PAG", VPAESE_PAG);
    Column(0, "GGCALENDAR", GGCALENDAR, "N");
    Column(0, "AFINEMESE", AFINEMESE, "N");
    Column(0, "CONDPAGPA", CONDPAGPA, "01");
    RecordText({"CODICE", "DESCRIZION", "INIZIOCAL", "TPRATA", "MESECOMM", "SCONTOVALU", "CODLINGUA", "STATO",
                "UTENTE", "ULT_AGG"});
    BrowseKeys(27223, {{FiftyX}, {"XXXX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CCPG", "CREATE INDEX CCPG ON CPG (CODICE)", &UniqueCodeIndexes},
             {"DCPG", "CREATE INDEX DCPG ON CPG (DESCRIZION)"}});
    ClearRecord();
}

QVObjCPG::~QVObjCPG() = default;

void QVObjCPG::LoadTexts() {
    for (int i = 0; i < BaseDateRules; ++i) CopyCut(baseDateRules_[i], GetMessageText(BaseDateRuleMessages[i]));
    for (int i = 0; i < FirstInstalmentKinds; ++i)
        CopyCut(firstInstalmentTexts_[i], GetMessageText(static_cast<unsigned short>(27203 + i)));
    for (int i = 0; i < PaymentTypes; ++i) {
        CopyCut(paymentTypes_[i].code, PaymentTypeCodes[i]);
        CopyCut(paymentTypes_[i].text, GetMessageText(PaymentTypeMessages[i]));
    }
    for (int i = 0; i < PaymentModes - 1; ++i)
        CopyCut(paymentModes_[i], GetMessageText(static_cast<unsigned short>(27226 + i)));
    CopyCut(paymentModes_[PaymentModes - 1], LastPaymentMode);
}

void QVObjCPG::ClearRecord() {
    if (rows_) rows_->ClearRecord();
    ClearColumns();
    printState_ = 0;
    instalmentCount_ = 0;
    for (Instalment& instalment : instalments_) {
        instalment.dueDate[0] = instalment.paymentType[0] = instalment.statementFlag[0] = '\0';
        instalment.amount = 0;
    }
}

void QVObjCPG::ClearInstalments() {
    for (Instalment& instalment : instalments_) {
        instalment.dueDate[0] = instalment.paymentType[0] = instalment.statementFlag[0] = '\0';
        instalment.amount = instalment.share = 0;
    }
}

bool QVObjCPG::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return false;
    std::snprintf(buffer, 80, "%4.4s %50.50s", CODICE, DESCRIZION);
    std::snprintf(buffer + 80, 80, "%s", CODICE);
    return true;
}

const char* QVObjCPG::BaseDateRuleText(const char* code) const {
    const char* found = code && code[0] ? std::strchr(BaseDateRuleCodes, code[0]) : nullptr;
    return found && code[1] == '\0' ? baseDateRules_[found - BaseDateRuleCodes] : "";
}

const char* QVObjCPG::FirstInstalmentText(const char* code) const {
    if (!code || code[0] < '0' || code[0] > '7' || code[1] != '\0') return "";
    return firstInstalmentTexts_[code[0] - '0'];
}

const char* QVObjCPG::PaymentTypeText(const char* code) const {
    for (const PaymentType& type : paymentTypes_)
        if (code && std::strcmp(type.code, code) == 0) return type.text;
    return "";
}

const char* QVObjCPG::PaymentModeText(const char* code) const {
    int mode = code && std::isdigit(static_cast<unsigned char>(code[0])) &&
                       std::isdigit(static_cast<unsigned char>(code[1])) && code[2] == '\0'
                   ? (code[0] - '0') * 10 + (code[1] - '0')
                   : 0;
    return mode >= 1 && mode <= PaymentModes ? paymentModes_[mode - 1] : "";
}

double QVObjCPG::RoundAmount(double value, long decimals) {
    return QVCurrency::Round(value, static_cast<int>(std::clamp(decimals, 0L, 9L)));
}

long QVObjCPG::ComputeInstalments(bool currency, double total, const char* firstDate, const char* secondDate,
                                  const char* fixedDay, const char* skippedMonth1, const char* skippedMonth2,
                                  const char* skipDay, long decimals, long firstInstalmentSwitch,
                                  double firstInstalmentAmount, const char* firstInstalmentKind) {
    instalmentCount_ = 0;
    const char* baseDate = Is(INIZIOCAL, "I") || Is(INIZIOCAL, "L") ? secondDate : firstDate;
    int year = 0, month = 0, day = 0;
    if (!ReadDate(baseDate, year, month, day)) return 0;
    if (!rows_->BrowseRange(CODICE, CODICE, 0)) return 0;
    ClearInstalments();
    instalmentCount_ = ComputeDueDates(baseDate, SetNumber(fixedDay), SetNumber(skippedMonth1),
                                       SetNumber(skippedMonth2), SetNumber(skipDay));
    ComputeAmounts(currency, total, decimals, firstInstalmentSwitch, firstInstalmentAmount, firstInstalmentKind);
    return instalmentCount_;
}

long QVObjCPG::ComputeDueDates(const char* baseDate, int fixedDay, int skippedMonth1, int skippedMonth2,
                               int skipDay) {
    chargesTotal_ = 0;
    const bool monthEndRule = Is(INIZIOCAL, "M") || Is(INIZIOCAL, "L");
    const bool commercial = Is(MESECOMM, "S");
    long count = 0;
    // At most one instalment per entry: further rows of the term are not read.
    for (; !rows_->IsEOF() && count < MaxInstalments; rows_->Fetch()) {
        Instalment& instalment = instalments_[count];
        if (rows_->PERC > 0) instalment.share = rows_->PERC / 100;
        CopyCut(instalment.paymentType, rows_->TIPOPAG);
        CopyCut(instalment.statementFlag, rows_->ESTRACONTO);
        chargesTotal_ += rows_->ESPESE;

        int year = 0, month = 0, day = 0;
        ReadDate(baseDate, year, month, day);
        long days = rows_->NGIORNI > 0 ? static_cast<long>(rows_->NGIORNI) : 0;
        if (Is(AFINEMESE, "S")) day = MonthEnd(year, month, commercial);
        if (days % 30 == 0 && Is(GGCALENDAR, "N")) {
            month += static_cast<int>(days / 30);
            Normalise(year, month);
        } else {
            day += static_cast<int>(InclusiveCalendarDays && Is(GGCALENDAR, "S") && days > 1 ? days - 1 : days);
            while (day > MonthLength(year, month)) {
                day -= MonthLength(year, month);
                ++month;
                Normalise(year, month);
            }
        }
        if (Is(AFINEMESE, "N") && monthEndRule) day = MonthEnd(year, month, commercial);
        day = std::min(day, MonthLength(year, month));
        if (fixedDay > 0) {
            if (monthEndRule && (Is(AFINEMESE, "N") || fixedDay < day)) ++month;
            Normalise(year, month);
            day = std::min(fixedDay, MonthLength(year, month));
        }
        if ((skippedMonth1 > 0 && skippedMonth1 == month) || (skippedMonth2 > 0 && skippedMonth2 == month)) {
            if (skippedMonth1 > 0 && skippedMonth1 == month) {
                ++month;
                Normalise(year, month);
            }
            if (skippedMonth2 > 0 && skippedMonth2 == month) {
                ++month;
                Normalise(year, month);
            }
            if (skipDay > 0) day = skipDay;
        }
        day = std::min(day, MonthLength(year, month));
        std::snprintf(instalment.dueDate, sizeof instalment.dueDate, "%04d%02d%02d", year % 10000, month, day);
        ++count;
    }
    return count;
}

// Amounts of a negative total are the mirror of those of the positive one.
void QVObjCPG::ComputeAmounts(bool currency, double total, long decimals, long firstInstalmentSwitch,
                              double firstInstalmentAmount, const char* firstInstalmentKind) {
    const long count = instalmentCount_;
    if (count == 0) return;
    if (count == 1) {
        instalments_[0].amount = total;
        return;
    }
    if (decimals == -1) decimals = currency ? CurrencyAmountDecimals : AmountDecimals;
    decimals = std::clamp(decimals, 0L, 9L);
    const double sign = total < 0 ? -1 : 1;
    total *= sign;
    double first = firstInstalmentAmount * sign;
    if (firstInstalmentKind && !IsBlank(firstInstalmentKind)) {
        double threshold = std::pow(10.0, -(decimals + 1));
        if (threshold >= 1) threshold = 0;
        int kind = std::atoi(firstInstalmentKind);
        if (kind == 1 || kind == 7) {
            if (firstInstalmentSwitch >= 0 && total - first >= threshold) {
                instalments_[0].amount = first;
                total -= first;
            } else {
                instalments_[0].amount = first = 0;
            }
        }
    }
    double sum = 0;
    for (long i = 0; i < count - 1; ++i) {
        double part = Is(RATECOSTAN, "S") ? total / static_cast<double>(count) : instalments_[i].share * total;
        instalments_[i].amount += RoundAmount(part, decimals);
        sum += instalments_[i].amount;
    }
    instalments_[count - 1].amount = total - sum + first;
    for (long i = 0; i < count; ++i) instalments_[i].amount *= sign;
}

void QVObjCPG::SetUpReport() {
    QVReportDataset* dataset = GetReportDataset();
    if (!GraphicalReports || !dataset || !dataset->IsSetupPending()) return;
    dataset->SetFillMode(false, false);
    dataset->SetReportId(755);
    dataset->SetTitle("Stampa Tipi Pagamento");
    dataset->DefineColumns(this);
    dataset->AddColumn("InizioCalcoloDecodificato", ComputedText, 25);
    dataset->AddColumn("TipoPrimaRataDecodificato", ComputedText, 50);
    dataset->DefineDetailColumns(rows_.get());
    dataset->AddDetailColumn("TipoPagamentoDecodificato", ComputedText, 26);
    dataset->AddDetailColumn("NumeroRigaDecodificato", ComputedText, 3);
    dataset->SetSetupPending(false);
}

bool QVObjCPG::PrintTermLine(char* buffer) {
    SetUpReport();
    const char* rule = BaseDateRuleText(INIZIOCAL);
    const char* first = FirstInstalmentText(TPRATA);
    int length = std::sprintf(buffer, "%1.1s %4.4s %50.50s", STATO, CODICE, DESCRIZION);
    length += std::sprintf(buffer + length, " %15.15s", rule);
    std::sprintf(buffer + length, " %-44.44s  %1.1s  %1.1s  %1.1s %5.2f", first, GGCALENDAR, AFINEMESE,
                 Is(MESECOMM, "S") ? "S" : "N", SCONTOVALU);
    printState_ = 1;
    QVReportDataset* dataset = GetReportDataset();
    if (GraphicalReports && dataset) {
        dataset->NewRow(0);
        dataset->WriteRecord(this);
        dataset->SetString("InizioCalcoloDecodificato", rule);
        dataset->SetString("TipoPrimaRataDecodificato", first);
    }
    return false;
}

bool QVObjCPG::PrintRowLine(char* buffer) {
    if (rows_->IsEOF()) {
        printState_ = 0;
        std::strcpy(buffer, " ");
        return true;
    }
    const PaymentType* type = nullptr;
    for (const PaymentType& known : paymentTypes_)
        if (std::strcmp(known.code, rows_->TIPOPAG) == 0) type = &known;
    // The dataset streams its values, so each column is written once: the type's text, or the
    // heading text for a type outside the list.
    QVReportDataset* dataset = GraphicalReports ? GetReportDataset() : nullptr;
    if (dataset) {
        dataset->NewDetailRow(0);
        dataset->WriteDetailRecord(rows_.get());
        dataset->SetDetailString("TipoPagamentoDecodificato", type ? type->text : "DETTAGLIO MOVIMENTI:");
    }
    char rowNumber[16];
    std::snprintf(rowNumber, sizeof rowNumber, "%3d", std::atoi(rows_->MRIGA3) + 1);
    if (dataset) dataset->SetDetailString("NumeroRigaDecodificato", rowNumber);
    int length = Is(RATECOSTAN, "S")
                     ? std::sprintf(buffer, "           %3.3s   %4.0f                  ", rowNumber, rows_->NGIORNI)
                     : std::sprintf(buffer, "           %3.3s   %4.0f       %6.2f      ", rowNumber, rows_->NGIORNI,
                                    rows_->PERC);
    length += std::snprintf(buffer + length, 40, amountFormat_, EuroPrint && EuroCompany ? rows_->ESPESE : rows_->SPESE);
    if (type) std::sprintf(buffer + length, "  %-26.26s   %1.1s", type->text, rows_->ESTRACONTO);
    rows_->Fetch();
    return false;
}

bool QVObjCPG::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    switch (printState_) {
    case 0:
        return PrintTermLine(buffer);
    case 1: {
        char from[16], to[16];
        QVDbase* connection = GetConnection();
        std::snprintf(from, sizeof from, "%4.4s%4.4s", CODICE, connection->LowValue(4));
        std::snprintf(to, sizeof to, "%4.4s%4.4s", CODICE, connection->HighValue(4));
        printState_ = rows_->BrowseRange(from, to, 1) && !rows_->IsEOF() ? 2 : 3;
        std::strcpy(buffer, " ");
        return false;
    }
    case 2:
        return PrintRowLine(buffer);
    default:
        printState_ = 0;
        std::strcpy(buffer, " ");
        return true;
    }
}
