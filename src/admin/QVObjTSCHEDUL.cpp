#include "QVObjTSCHEDUL.h"

#include "QVObjQVCONFIG.h"
#include "QVObjRSCHEDUL.h"

#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>

QVObjTSCHEDUL::QVObjTSCHEDUL(QVDbase* connection, bool counter) : QVTableRecord(connection, ObjectId)
{
    SetTableName("TSCHEDUL", true);
    Column(0, "CODICEPGM", CODICEPGM);
    Column(0, "SESSIONE", SESSIONE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "DATAINIZIO", DATAINIZIO);
    Column(0, "DATAFINE", DATAFINE);
    Column(0, "ORAINIZIO", ORAINIZIO);
    Column(0, "NSCHEDULA", NSCHEDULA);
    Column(0, "PERIODO", PERIODO, "0");
    Column(0, "GIORNI", GIORNI, "0000000");
    Column(0, "ORAINIESC", ORAINIESC);
    Column(0, "ORAFIN", ORAFIN);
    Column(0, "TIPOSTAMP", TIPOSTAMP, "3");
    Column(0, "DATAORA", DATAORA);
    Column(0, "DAPGM", DAPGM, "N");
    Column(0, "STATO", STATO);
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    BrowseKeys(47302, {{DescriptionMask}, {"XXXXXXXXXX"}});
    Indexes({{"STSCHEDU", "CREATE INDEX STSCHEDU ON TSCHEDUL(SESSIONE)"},
             {"DTSCHEDU", "CREATE INDEX DTSCHEDU ON TSCHEDUL (DESCRIZION)"}});
    if (counter)
        counter_ = std::make_unique<QVObjQVCONFIG>(connection);
    ClearRecord();
}

QVObjTSCHEDUL::~QVObjTSCHEDUL() = default;

void QVObjTSCHEDUL::ClearRecord()
{
    ClearColumns();
    userFilter_[0] = programFilter_[0] = '\0';
}

void QVObjTSCHEDUL::SetProgramFilter(const char* program)
{
    std::snprintf(programFilter_, sizeof programFilter_, "%s", program ? program : "");
}

void QVObjTSCHEDUL::SetUserFilter(const char* user)
{
    std::snprintf(userFilter_, sizeof userFilter_, "%s", user ? user : "");
}

bool QVObjTSCHEDUL::NewSession()
{
    SESSIONE[0] = '\0';
    if (!counter_)
        return false;
    long number = counter_->GetNumber(SessionCounter);
    if (number < 1)
        return false;
    std::snprintf(SESSIONE, sizeof SESSIONE, "%07ld", number);
    return true;
}

bool QVObjTSCHEDUL::DeleteSession(QVObjRSCHEDUL* parameters)
{
    if (GetUniqueIdentifier()[0] == '\0' || IsEOF())
        return false;
    std::unique_ptr<QVObjRSCHEDUL> own;
    if (parameters == nullptr) {
        own = std::make_unique<QVObjRSCHEDUL>(GetConnection());
        parameters = own.get();
    }
    if (!parameters->DeleteSessionParameters(SESSIONE))
        return false;
    return Delete(false);
}

bool QVObjTSCHEDUL::BrowseFrom(const char* value, int key)
{
    if (key != 0 && key != 1)
        return false;
    SqlCondition condition;
    const char* joint = "";
    if (!IsBlank(userFilter_)) {
        condition.Add("UTENTE='%s'", userFilter_);
        joint = " AND ";
    }
    if (!IsBlank(programFilter_)) {
        condition.AddText(joint);
        condition.Add("CODICEPGM='%s'", programFilter_);
        joint = " AND ";
    }
    condition.AddText(joint);
    condition.Add(key == 0 ? "DESCRIZION>='%s'" : "CODICEPGM>='%s'", value ? value : "");
    if (OrderByOn())
        condition.AddText(key == 0 ? " ORDER BY UTENTE,CODICEPGM,DESCRIZION" : " ORDER BY UTENTE,CODICEPGM,SESSIONE");
    return SelectWhere(condition, false);
}

bool QVObjTSCHEDUL::FormatBrowseLine(char* buffer, int key)
{
    if (key != 0 && key != 1)
        return false;
    std::snprintf(buffer, 80, "%s %s", CODICEPGM, DESCRIZION);
    std::snprintf(buffer + 80, 80, "%s", CODICEPGM);
    return true;
}

bool QVObjTSCHEDUL::FindByCode(const char* session)
{
    return SelectWhere(SqlCondition("SESSIONE='%s'", session ? session : ""), true);
}

bool QVObjTSCHEDUL::BrowseRange(const char* from, const char* to, int key)
{
    SqlCondition condition;
    if (key == DueSessionsKey) {
        condition.Add("STATO='%s' AND DATAORA<='%s'", "S", from ? from : "");
        condition.AddText(" ORDER BY DATAORA DESC");
        return SelectWhere(condition, false);
    }
    if (key != 0 && key != 1)
        return false;
    const char* joint = "";
    auto add = [&](const char* format, const char* value) {
        condition.AddText(joint);
        condition.Add(format, value);
        joint = " AND ";
    };
    if (!IsBlank(programFilter_)) {
        add("CODICEPGM='%s'", programFilter_);
    } else {
        if (!IsBlank(from))
            add("CODICEPGM>='%s'", from);
        if (!IsBlank(to))
            add("CODICEPGM<='%s'", to);
    }
    if (!IsBlank(userFilter_))
        add("UTENTE='%s'", userFilter_);
    if (joint[0] == '\0')
        condition.AddText("1=1");
    condition.AddText(" ORDER BY DESCRIZION");
    return SelectWhere(condition, false);
}

bool QVObjTSCHEDUL::FormatPrintLine(char* buffer, int printKind)
{
    buffer[0] = '\0';
    if (printKind == 0 || printKind == 1)
        std::sprintf(buffer, " %-10.10s %60.60s %-5.5s", CODICEPGM, DESCRIZION, SESSIONE);
    return true;
}
