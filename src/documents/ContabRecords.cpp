#include "ContabRecords.h"
#include "db/TextAndAmount.h"

#include "QVObjDocumentEngine.h"
#include "QVObjTESDOCUMPrint.h"
#include "admin/QVCurrency.h"
#include "coretables/QVObjCAUSCONT.h"
#include "coretables/QVObjREGIVA.h"
#include "coretables/QVObjTIPODOCU.h"
#include "warehouse/QVObjTABIVACodeTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr double Cent = 0.005;


// A text right-aligned in its width, cut at it (its padding blanks left out first).
std::string Text(const char* value, int width) {
    std::string text = value ? value : "";
    while (!text.empty() && text.back() == ' ') text.pop_back();
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    char field[128];
    std::snprintf(field, sizeof field, "%*.*s", width, width, text.c_str());
    return field;
}

// An amount in width characters at the decimals, rounded half away from zero first.
std::string Amount(double value, int width, int decimals) {
    double rounded = QVCurrency::Round(value, decimals);
    if (rounded == 0) rounded = 0;
    char field[64];
    std::snprintf(field, sizeof field, "%*.*f", width, decimals, rounded);
    return field;
}
}  // namespace

ContabRecords::ContabRecords(QVObjDocumentEngine& engine) : engine_(engine) {}

std::string ContabRecords::Build() {
    QVObjTESDOCUMPrint& d = *engine_.Document();
    char defaultAccount[11] = "", numbering[4] = "";
    if (!engine_.GetPostingSides(defaultAccount, numbering)) {
        std::snprintf(customerSide_, sizeof customerSide_, "A");
        std::snprintf(otherSide_, sizeof otherSide_, "D");
    }
    QVObjCAUSCONT& causal = *engine_.Causals();
    if (std::strcmp(causal.CODICE, d.AccountingCausal) != 0 &&
        (IsBlank(d.AccountingCausal) || !causal.FindByCode(d.AccountingCausal) || causal.IsEOF()))
        causal.ClearRecord();
    std::snprintf(register_, sizeof register_, "%s", causal.REGISTRIVA);
    const QVObjTIPODOCU* types = d.DocumentTypes();
    if (std::strcmp(d.FATIVASOSP, "S") == 0 && types && !IsBlank(types->REGIVASOSP))
        std::snprintf(register_, sizeof register_, "%s", types->REGIVASOSP);
    QVObjREGIVA& registers = *engine_.VatRegisters();
    if (std::strcmp(registers.CODICE, register_) != 0 &&
        (IsBlank(register_) || !registers.FindByCode(register_) || registers.IsEOF()))
        registers.ClearRecord();
    std::snprintf(vatAccount_, sizeof vatAccount_, "%s", registers.CODSOTIVA);
    return Header() + Counterparts() + VatRecords() + Instalments();
}

std::string ContabRecords::Common(char kind) const {
    const QVObjTESDOCUMPrint& d = *engine_.Document();
    char kindText[2] = {kind, '\0'};
    return Text(kindText, 1) + Text(d.ESERPROTOC, 4) + Text(d.ProtocolDate, 8) + Text(d.ProtocolNumber, 7) +
           Text(d.TIPODOCUM, 1) + Text(d.C_F, 1) + Text(d.DESTINATAR, 10);
}

std::string ContabRecords::Amounts(double amount, double foreign) const {
    return Amount(amount, 15, 0) + Amount(foreign, 15, engine_.GetSettings().currencyDecimals);
}

// Currency, rate date and exchange rate (ECAMBIO of a document kept in euro).
std::string ContabRecords::Currency() const {
    const QVObjTESDOCUMPrint& d = *engine_.Document();
    bool euro = d.EuroDocument;
    return Text(d.VALUTA, 3) + Text(d.DATACAMBIO, 8) + Amount(euro ? d.ECAMBIO : d.CAMBIO, 19, euro ? 6 : 5);
}

std::string ContabRecords::Header() const {
    const QVObjTESDOCUMPrint& d = *engine_.Document();
    const QVObjDocumentEngine::Totals& t = engine_.DocumentTotals;
    bool ownBank = !IsBlank(d.ABI) && !IsBlank(d.CAB);
    return Common('0') + Amounts(t.document, t.foreignDocument) + Amounts(t.taxable, t.foreignTaxable) +
           Amounts(t.vat, t.foreignVat) + Text(d.AccountingCausal, 4) + Currency() + Text(d.PAGAMENTO, 4) + Text(ownBank ? d.ABI : d.CODABIPR, 5) +
           Text(ownBank ? d.CAB : d.CODCABPR, 5) + customerSide_ + Text(vatAccount_, 10) + Text(register_, 2) + "\r\n";
}

std::string ContabRecords::Counterparts() const {
    std::string lines;
    for (const QVObjDocumentEngine::AccountEntry& entry : engine_.Accounts) {
        if (IsBlank(entry.key)) break;
        size_t length = std::strlen(entry.key);
        std::string centre(entry.key, std::min<size_t>(6, length));
        std::string account = length > 6 ? std::string(entry.key + 6, std::min<size_t>(10, length - 6)) : "";
        std::string rest = length > 16 ? std::string(entry.key + 16) : "";
        lines += Common('1') + Amounts(entry.amount, entry.foreignAmount) + Text(centre.c_str(), 6) +
                 Text(account.c_str(), 10) + Text(rest.c_str(), 4) + Currency() + otherSide_ + "\r\n";
    }
    return lines;
}

std::string ContabRecords::VatRecords() const {
    const QVObjTESDOCUMPrint& d = *engine_.Document();
    QVObjTABIVACodeTable& codes = *engine_.VatCodes();
    std::string year = std::atoi(engine_.VatCompetenceYear) != 0 ? engine_.VatCompetenceYear
                                                                  : std::string(d.ProtocolDate).substr(0, 4);
    std::string month = std::atoi(engine_.VatCompetenceMonth) != 0
                            ? engine_.VatCompetenceMonth
                            : (std::strlen(d.ProtocolDate) >= 6 ? std::string(d.ProtocolDate + 4, 2) : "");
    std::string lines;
    for (int i = 0; i < QVObjDocumentEngine::VatEntries && !IsBlank(engine_.Vat[i].code); ++i) {
        const QVObjDocumentEngine::VatEntry& entry = engine_.Vat[i];
        double rate = codes.FindByCode(entry.code) && !codes.IsEOF() ? codes.PERCENTIVA : 0;
        lines += Common('2') + Amounts(entry.taxable, entry.foreignTaxable) + Amounts(entry.tax, entry.foreignTax) +
                 Text(entry.description, 50) + Amount(rate, 5, 2) + Text(entry.code, 4) + Currency() +
                 Text(year.c_str(), 4) + Text(month.c_str(), 2) + "\r\n";
    }
    return lines;
}

std::string ContabRecords::Instalments() const {
    std::string lines;
    int count = std::min(engine_.DocumentTotals.instalmentCount, QVObjDocumentEngine::MaxInstalments);
    for (int i = 0; i < count; ++i) {
        const QVObjDocumentEngine::Instalment& instalment = engine_.Instalments[i];
        if (std::fabs(instalment.amount) < Cent) continue;
        char positions[8];
        std::snprintf(positions, sizeof positions, "%2i%2i", i % 100, count % 100);
        lines += Common('3') + Amounts(instalment.amount, instalment.foreignAmount) + Text(instalment.dueDate, 8) +
                 Text(instalment.paymentType, 1) + positions + Currency() + otherSide_ + "\r\n";
    }
    return lines;
}
