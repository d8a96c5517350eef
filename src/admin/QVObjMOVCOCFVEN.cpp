#include "QVObjMOVCOCFVEN.h"

#include "QVCurrency.h"
#include "UnpaidBillsRequest.h"

#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <cmath>
#include <cstring>

QVObjMOVCOCFVEN::QVObjMOVCOCFVEN(QVDbase* connection, bool euro, bool join, bool dueDates)
    : QVTableRecord(connection, ObjectId), euro_(euro), join_(join), dueDates_(dueDates),
      decimals_(euro ? 2 : NationalDecimals)
{
    SetTableName("MOVCO", true);
    if (join_)
        SetTableName("CFVEN", false);
    Column(0, "SEGNO", SEGNO);
    Column(0, euro_ ? "EIMPORTO" : "IMPORTO", IMPORTO);
    Column(0, euro_ ? "EIMPRICEVU" : "IMPRICEVUT", IMPRICEVUT);
    Column(0, euro_ ? "ESPESE" : "SPESE", SPESE);
    Column(0, euro_ ? "ECAMBIO" : "CAMBIO", CAMBIO);
    Column(0, "SPPAGAT_SN", SPPAGAT_SN);
    Column(0, "CODVALUTA", CODVALUTA);
    Column(0, "DATACAMBIO", DATACAMBIO);
    Column(0, "IMPVALUTA", IMPVALUTA);
    if (dueDates_)
        Column(0, "DATASCAD", DATASCAD);
    else
        DATASCAD[0] = '\0';
    ClearRecord();
}

void QVObjMOVCOCFVEN::BuildCondition(SqlCondition& where, const char* condition, UnpaidBillsRequest& request,
                                     const char* account) const
{
    const char* text = condition ? condition : "";
    int length = static_cast<int>(std::strlen(text));
    int period = request.periodLength < 0 ? 0 : request.periodLength > length ? length : request.periodLength;
    where.Add("MOVCO.INSOLUT_SN='S' AND MOVCO.RIEMISS_SN<>'S' AND MOVCO.INSPAGA_SN<>'S' %s", text + period);
    if (!IsBlank(account))
        where.Add(" AND MOVCO.SOTTOCONTO='%s'", account);
    if (request.agentGrouping && !IsBlank(request.agentCode))
        where.Add(" AND MOVCO.AGENTE='%s'", request.agentCode);
    if (!request.agentGrouping && !request.secondGrouping) {
        where.Add(" AND %-*.*s", period, period, text);
        return;
    }
    if (!IsBlank(request.currencyCode))
        where.Add(" AND MOVCO.CODVALUTA='%s'", request.currencyCode);
    if (request.singleDueDate && !IsBlank(request.dueDate))
        where.Add(" AND MOVCO.DATASCAD='%s'", request.dueDate);
    else
        where.Add(" AND %-*.*s", period, period, text);
    if (request.singleDueDate && request.endOfRows)
        request.dueDate[0] = '\0';
}

double QVObjMOVCOCFVEN::ToPrintCurrency(double value) const
{
    if (std::fabs(value) <= (euro_ ? 0.005 : 0.5))
        return value;
    if (euro_)
        return QVCurrency::Round(value * CAMBIO, decimals_);
    const QVCurrency& currency = QVCurrency::Application();
    if (std::strcmp(currency.ChangeoverDate(), DATACAMBIO) <= 0)
        return currency.FromBase(QVCurrency::Round(value * CAMBIO, 6), 0);
    return QVCurrency::Round(value / CAMBIO, decimals_);
}

double QVObjMOVCOCFVEN::RowValue(const UnpaidBillsRequest& request) const
{
    double sign = SEGNO[0] == 'A' ? -1 : 1;
    double amount = IMPORTO;
    double received = IMPRICEVUT;
    double expenses = SPESE;
    bool grouped = request.agentGrouping || request.secondGrouping;
    if (grouped && !IsBlank(request.currencyCode) && !IsBlank(CODVALUTA)) {
        amount = IMPVALUTA;
        if (CAMBIO > 0) {
            received = ToPrintCurrency(received);
            expenses = ToPrintCurrency(expenses);
        }
    }
    double value = (amount - received) * sign;
    if (SPPAGAT_SN[0] == 'S')
        value += expenses * sign;
    return value;
}

double QVObjMOVCOCFVEN::SumUnpaidBills(const char* condition, UnpaidBillsRequest& request, const char* account)
{
    SqlCondition where;
    BuildCondition(where, condition, request, account);
    if (!SelectWhere(where, false))
        return 0;
    double result = 0;
    while (!IsEOF()) {
        double value = RowValue(request);
        result += value;
        if (dueDates_) {
            int month = (DATASCAD[4] >= '0' && DATASCAD[4] <= '9' && DATASCAD[5] >= '0' && DATASCAD[5] <= '9')
                            ? (DATASCAD[4] - '0') * 10 + (DATASCAD[5] - '0')
                            : 0;
            if (month >= 1 && month <= 12) {
                request.monthTotals[month - 1] += value;
                request.monthBalances[month - 1] += value;
            }
        }
        if (!Fetch())
            break;
    }
    return result;
}
