#include "QVObjCOMLQIVA.h"

#include "SettlementCommunicationPrint.h"
#include "SettlementCommunicationXml.h"

#include "admin/QVCurrency.h"
#include "db/QVDbase.h"
#include "db/TextAndAmount.h"
#include "platform/RegularFile.h"

#include <cctype>
#include <cstdio>
#include <cstring>

QVObjCOMLQIVA::QVObjCOMLQIVA(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    SetTableName("COMLQIVA", true);
    Column(0, "ANNOIVA", ANNOIVA);
    Column(0, "PERIODO", PERIODO);
    Column(0, "MESE", MESE);
    Column(0, "TRIMESTRE", TRIMESTRE);
    Column(0, "EVENTECCEZ", EVENTECCEZ);
    Column(0, "TOTOPATT", TOTOPATT);
    Column(0, "TOTOPPAS", TOTOPPAS);
    Column(0, "IVAESIGIB", IVAESIGIB);
    Column(0, "IVADETRAT", IVADETRAT);
    Column(0, "DEBPRINF25", DEBPRINF25);
    Column(0, "CREDPREC", CREDPREC);
    Column(0, "CRANNOPREC", CRANNOPREC);
    Column(0, "CREDIMPOS", CREDIMPOS);
    Column(0, "INTIVATRIM", INTIVATRIM);
    Column(0, "ACCONTO", ACCONTO);
    Column(0, "FILETEL_SN", FILETEL_SN, "N");
    Column(0, "VARIVAPREC", VARIVAPREC);
    Column(0, "IVAPERPREC", IVAPERPREC);
    Column(0, "CREDARIMB", CREDARIMB);
    Column(0, "CREDACOMP", CREDACOMP);
    Column(0, "IVA_CALC", IVA_CALC);
    Column(0, "TIPOIMM", TIPOIMM, "D");
    Column(0, "PROGRESSIV", PROGRESSIV);
    Column(0, "STATO", STATO);
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "OPERSTRAOR", OPERSTRAOR);
    Column(0, "TIPOACCONT", TIPOACCONT);
    Indexes({{"CCOMLQIV", "CREATE INDEX CCOMLQIV ON COMLQIVA (ANNOIVA,PERIODO,MESE)"}});
    ClearRecord();
}

void QVObjCOMLQIVA::ClearRecord() {
    ClearColumns();
    declarantTaxCode[0] = declarantCompanyTaxCode[0] = declarantOffice[0] = '\0';
    intermediaryTaxCode[0] = commitmentDate[0] = '\0';
    declarationSigned = intermediarySigned = false;
    moduleCounter = 1;
}

bool QVObjCOMLQIVA::FindByCode(const char* key) {
    key = key ? key : "";
    const char* period = std::strlen(key) > 4 ? key + 4 : "";
    if (monthly) return SelectWhere(SqlCondition("ANNOIVA='%4.4s' AND MESE='%2.2s'", key, period), true);
    return SelectWhere(SqlCondition("ANNOIVA='%4.4s' AND TRIMESTRE='%1.1s'", key, period), true);
}

bool QVObjCOMLQIVA::BrowseRange(const char* year, const char* quarter, int key) {
    if (key != 0) return false;
    SqlCondition condition("ANNOIVA='%4.4s' AND PERIODO='%1.1s'", year ? year : "", quarter ? quarter : "");
    if (monthly) condition.AddText(" ORDER BY MESE");
    return SelectWhere(condition, false);
}

bool QVObjCOMLQIVA::SetCode(const char* column, const char* yearText, int number, const char* code) {
    yearText = yearText ? yearText : "";
    const bool blank = !code || IsBlank(code);
    SqlCondition statement("UPDATE COMLQIVA SET ");
    statement.AddText(column);
    if (blank)
        statement.AddText("=NULL");
    else
        statement.Add("='%1.1s'", code);
    if (monthly)
        statement.Add(" WHERE ANNOIVA='%4.4s' AND MESE='%02d'", yearText, number);
    else
        statement.Add(" WHERE ANNOIVA='%4.4s' AND PERIODO='%1d'", yearText, number);
    return ExecuteBuilt(statement);
}

bool QVObjCOMLQIVA::SetExceptionalEvents(const char* yearText, int number, const char* code) {
    return SetCode("EVENTECCEZ", yearText, number, code);
}

bool QVObjCOMLQIVA::SetExtraordinaryOperations(const char* yearText, int number, const char* code) {
    return SetCode("OPERSTRAOR", yearText, number, code);
}

bool QVObjCOMLQIVA::SetAdvanceMethod(const char* yearText, int method) {
    return ExecuteBuilt(SqlCondition("UPDATE COMLQIVA SET TIPOACCONT='%1d' WHERE ANNOIVA='%4.4s' AND PERIODO='4'",
                                     method % 10, yearText ? yearText : ""));
}

bool QVObjCOMLQIVA::MarkSent(const char* yearText, const char* quarter, const char* progressive) {
    return ExecuteBuilt(SqlCondition(
        "UPDATE COMLQIVA SET PROGRESSIV='%5.5s',FILETEL_SN='S' WHERE ANNOIVA='%4.4s' AND PERIODO='%1.1s'",
        progressive ? progressive : "", yearText ? yearText : "", quarter ? quarter : ""));
}

bool QVObjCOMLQIVA::DeletePeriod(const char* yearText, int quarter, int month) {
    yearText = yearText ? yearText : "";
    SqlCondition statement("DELETE FROM COMLQIVA WHERE ANNOIVA='%4.4s' AND PERIODO='%1d'", yearText, quarter % 10);
    if (month != 0) statement.Add(" AND MESE='%02d'", month % 100);
    if (statement.Overflowed()) return false;
    return GetConnection()->ExecuteDirect(statement.Text());
}

void QVObjCOMLQIVA::ComputeVatDue(double& due, double& credit) const {
    due = credit = 0;
    const double difference = IVAESIGIB - IVADETRAT;
    if (difference > 0.005)
        due = QVCurrency::Round(difference, 2);
    else if (-difference > 0.005)
        credit = QVCurrency::Round(-difference, 2);
}

void QVObjCOMLQIVA::ComputeAmountDue(double& toPay, double& inCredit) const {
    double due = 0;
    double credit = 0;
    ComputeVatDue(due, credit);
    const double debits = INTIVATRIM + DEBPRINF25 + due;
    const double credits = CREDIMPOS + CREDPREC + CRANNOPREC + ACCONTO + credit;
    toPay = inCredit = 0;
    if (debits - credits > 0.005)
        toPay = QVCurrency::Round(debits - credits, 2);
    else if (credits - debits > 0.005)
        inCredit = QVCurrency::Round(credits - debits, 2);
}

bool QVObjCOMLQIVA::IsAdvanceModule() const {
    if (monthly) return std::strncmp(MESE, "12", 2) == 0;
    return TRIMESTRE[0] == '4' || TRIMESTRE[0] == '5';
}

bool QVObjCOMLQIVA::UpperCase(char* text) {
    if (!text || std::strlen(text) > 128) return false;
    for (char* p = text; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    return true;
}

char* QVObjCOMLQIVA::FormatXmlAmount(char* buffer, double amount) {
    std::snprintf(buffer, 20, "%s", SettlementCommunicationXml::Amount(amount).c_str());
    return buffer;
}

int QVObjCOMLQIVA::WriteXmlFile(const char* fileName, long communicationNumber) {
    if (IsEOF()) return -1;
    if (IsBlank(fileName)) return -2;
    SettlementCommunicationXml document(*this);
    document.WriteOpening(communicationNumber);
    do
        document.WriteModule();
    while (Fetch());
    document.WriteClosing();
    // The file appears whole or not at all: a half-written communication never stands under its name.
    return RegularFile::Replace(fileName, document.Text(), 0644) == 0 ? 0 : -3;
}

bool QVObjCOMLQIVA::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 100) return true;
    constexpr int Title = SettlementCommunicationPrint::TitleLines;
    constexpr int Module = SettlementCommunicationPrint::ModuleLines;
    if (printState < 0 || printState >= Title + Module) printState = 0;
    SettlementCommunicationPrint print(*this);
    const int state = printState++;
    if (state < Title)
        print.FillTitleDataset(state);
    else
        print.FillModuleDataset(state - Title);
    const std::string line = state < Title ? print.TitleLine(state) : print.ModuleLine(state - Title);
    std::snprintf(buffer, 133, "%s", line.c_str());
    if (printState < Title + Module) return false;
    printState = Title;
    return true;
}
