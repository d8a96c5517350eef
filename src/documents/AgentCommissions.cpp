#include "AgentCommissions.h"

#include "QVObjDocumentEngine.h"
#include "QVObjTESDOCUMPrint.h"
#include "admin/QVCurrency.h"
#include "appstate/ApplicationState.h"
#include "db/TextAndAmount.h"
#include "db/ErrorSink.h"
#include "db/MessageCatalogue.h"
#include "db/TransactionScope.h"
#include "platform/PrintfFormat.h"
#include "sales/QVObjPROVAGEN.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
constexpr long RegistrationDateOption = 10362;
constexpr unsigned short CommissionsNotWritten = 64773;

template <size_t N>
void Set(char (&target)[N], const char* value) {
    std::snprintf(target, N, "%s", value ? value : "");
}


// Characters from..from+width of the key, and the rate written there.
std::string Part(const char* key, size_t from, size_t width) {
    size_t length = std::strlen(key);
    return from < length ? std::string(key + from, std::min(width, length - from)) : std::string();
}
}  // namespace

AgentCommissions::AgentCommissions(QVObjDocumentEngine& engine) : engine_(engine), rows_(*engine.CommissionRows()) {}

double AgentCommissions::Round(double value) const { return QVCurrency::Round(value, engine_.GetSettings().fourthDecimals); }

double AgentCommissions::RoundForeign(double value) const {
    return QVCurrency::Round(value, engine_.GetSettings().currencyDecimals);
}

bool AgentCommissions::Record() {
    const QVObjTESDOCUMPrint& d = *engine_.Document();
    bool creditNote = d.TIPODOCUM[0] == 'N' || (d.TIPODOCUM[0] == 'B' && d.NumberAtPosting);
    sign_ = creditNote ? -1 : 1;
    TransactionScope scope(rows_.GetConnection());
    bool written = true;
    for (const QVObjDocumentEngine::CommissionEntry& entry : engine_.Commissions) {
        if (IsBlank(entry.key)) break;
        if (!(written = WriteEntry(entry.key, entry.amounts))) break;
    }
    if (!written || !scope.Commit()) {
        scope.Rollback();
        ErrorSink::Post(PrintfFormat::Format(GetMessageText(CommissionsNotWritten), d.ProtocolNumber));
        return false;
    }
    return true;
}

void AgentCommissions::SetHeader() {
    const QVObjTESDOCUMPrint& d = *engine_.Document();
    QVObjPROVAGEN& r = rows_;
    r.ClearRecord();
    Set(r.ESERCIZIO, d.ProtocolYear);
    Set(r.NUMEROFATT, d.ProtocolNumber);
    Set(r.TIPOPROTOC, d.ProtocolType);
    bool byRegistration = ApplicationState::Current().CompanyOptions().Flag(RegistrationDateOption) && d.NumberAtPosting;
    Set(r.DATAFATT, byRegistration ? d.RegistrationDate : d.ProtocolDate);
    Set(r.C_F, d.C_F);
    Set(r.CLI_FOR, d.CLI_FOR);
    Set(r.PAGAMENTO, d.PAGAMENTO);
    Set(r.STATO, "S");
    Set(r.UTENTE, engine_.GetSettings().user);
    r.ULT_AGG[0] = '\0';
    Set(r.VALUTA, d.VALUTA);
    r.CAMBIO = d.CAMBIO;
    Set(r.DATAVALUTA, d.DATACAMBIO);
    Set(r.PAGATO_SNA, "N");
    Set(r.PAGATO_SNC, "N");
}

// The rows of one key: one row, or one per instalment with the last one by difference.
bool AgentCommissions::WriteEntry(const char* key, const double (&amounts)[4]) {
    const Bases whole{amounts[0], amounts[1], amounts[2], amounts[3]};
    const QVObjDocumentEngine::Totals& totals = engine_.DocumentTotals;
    int count = std::min(totals.instalmentCount, QVObjDocumentEngine::MaxInstalments);
    Written written;
    if (count < 2) return WriteRow(key, 0, whole, nullptr, written);
    Written total;
    Written ignored;
    // The commissions of the whole bases, which the rows must add up to.
    WriteRow(key, -1, whole, nullptr, total);
    for (int i = 0; i < count - 1; ++i) {
        double amount = engine_.Instalments[i].amount;
        if (std::fabs(amount) < 0.005) continue;
        double ratio = totals.netToPay != 0 ? amount / totals.netToPay : 0;
        Bases part{Round(whole.gross * ratio), Round(whole.net * ratio), RoundForeign(whole.foreignGross * ratio),
                   RoundForeign(whole.foreignNet * ratio)};
        if (!WriteRow(key, i, part, nullptr, written)) return false;
    }
    Bases last{whole.gross - written.bases.gross, whole.net - written.bases.net,
               whole.foreignGross - written.bases.foreignGross, whole.foreignNet - written.bases.foreignNet};
    return WriteRow(key, count - 1, last, &total, written);
}

// One row (instalment -1: only the commissions of the bases are worked out into written). With
// total, the commissions are those of the total less those already written.
bool AgentCommissions::WriteRow(const char* key, int instalment, const Bases& bases, const Written* total,
                                Written& written) {
    const QVObjTESDOCUMPrint& d = *engine_.Document();
    QVObjPROVAGEN& r = rows_;
    double agentRate = std::atof(Part(key, 5, 5).c_str());
    double areaRate = std::atof(Part(key, 15, 5).c_str());
    auto share = [&](double base, double rate, bool foreign) {
        return foreign ? RoundForeign(base * rate / 100) : Round(base * rate / 100);
    };
    double agentNet = share(bases.net, agentRate, false), agentGross = share(bases.gross, agentRate, false);
    double areaNet = share(bases.net, areaRate, false), areaGross = share(bases.gross, areaRate, false);
    double agentForeignNet = share(bases.foreignNet, agentRate, true);
    double agentForeignGross = share(bases.foreignGross, agentRate, true);
    double areaForeignNet = share(bases.foreignNet, areaRate, true);
    double areaForeignGross = share(bases.foreignGross, areaRate, true);
    if (total) {
        agentNet = total->agentNet - written.agentNet;
        agentGross = total->agentGross - written.agentGross;
        areaNet = total->areaNet - written.areaNet;
        areaGross = total->areaGross - written.areaGross;
        agentForeignNet = total->agentForeignNet - written.agentForeignNet;
        agentForeignGross = total->agentForeignGross - written.agentForeignGross;
        areaForeignNet = total->areaForeignNet - written.areaForeignNet;
        areaForeignGross = total->areaForeignGross - written.areaForeignGross;
    }
    written.bases.gross += bases.gross;
    written.bases.net += bases.net;
    written.bases.foreignGross += bases.foreignGross;
    written.bases.foreignNet += bases.foreignNet;
    written.agentNet += agentNet;
    written.agentGross += agentGross;
    written.areaNet += areaNet;
    written.areaGross += areaGross;
    written.agentForeignNet += agentForeignNet;
    written.agentForeignGross += agentForeignGross;
    written.areaForeignNet += areaForeignNet;
    written.areaForeignGross += areaForeignGross;
    if (instalment < 0) return true;
    SetHeader();
    const QVObjDocumentEngine::Instalment& due = engine_.Instalments[instalment];
    std::snprintf(r.MRIGA3, sizeof r.MRIGA3, "%03i", instalment % 1000);
    Set(r.SCADENZAAG, due.dueDate);
    Set(r.SCADENZACZ, due.dueDate);
    Set(r.TIPOEFFETT, due.paymentType);
    if (d.AgentCommissions) {
        Set(r.AGENTE, Part(key, 0, 5).c_str());
        r.PROVAGENTE = agentRate;
        r.IMPPROAGEN = sign_ * agentNet;
        r.IMPPROAGEL = sign_ * agentGross;
        r.PROAGENVAL = sign_ * agentForeignNet;
        r.PROAGELVAL = sign_ * agentForeignGross;
    }
    if (d.AreaCommissions) {
        Set(r.CAPOZONA, Part(key, 10, 5).c_str());
        r.PROVCAPOZO = areaRate;
        r.IMPPROCAPN = sign_ * areaNet;
        r.IMPPROCAPL = sign_ * areaGross;
        r.PROCAPNVAL = sign_ * areaForeignNet;
        r.PROCAPLVAL = sign_ * areaForeignGross;
    }
    r.IMPONPROVN = sign_ * bases.net;
    r.IMPONPROVL = sign_ * bases.gross;
    r.IMPPRONVAL = sign_ * bases.foreignNet;
    r.IMPPROLVAL = sign_ * bases.foreignGross;
    r.TOTFATTVAL = sign_ * engine_.DocumentTotals.foreignDocument;
    return r.AssignNextNumber() && r.Append(false);
}
