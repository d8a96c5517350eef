#include "QVObjQVRPTGR.h"

#include "appstate/ApplicationState.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "framework/ReportCommandText.h"
#include "framework/ReportLinkEntries.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int TitleMessage = 47300;
constexpr int ShortDescriptionCaption = 47301;
constexpr long ExactLevelOffSwitch = 10227;
constexpr long OwnershipOption = 15001;

} // namespace

QVObjQVRPTGR::QVObjQVRPTGR(QVDbase* connection) : QVTableRecord(connection, ObjectId)
{
    SetTableName("QVRPTGR", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "TITOLO", TITOLO);
    Column(0, "DES_BREVE", DES_BREVE);
    Column(0, "CAR_ACCEL", CAR_ACCEL);
    Column(0, "PRIORITA", PRIORITA, "0");
    Column(0, "MODIF_SN", MODIF_SN, "S");
    Column(0, "NEGAMOD_SN", NEGAMOD_SN, "N");
    Column(0, "REPORTID", REPORTID);
    Column(0, "OWNER", OWNER);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODICE", "DESCRIZION", "TITOLO", "DES_BREVE", "CAR_ACCEL", "PRIORITA", "MODIF_SN", "NEGAMOD_SN",
                "OWNER", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(TitleMessage, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"},
                              {"XXXXXXXXXX"},
                              {"XXXXXXXXXXXXXXXXXXXX", ShortDescriptionCaption}});
    Indexes({{"CRPTINT", "CREATE INDEX CRPTINT ON QVRPTGR (CODICE)", &UniqueIndexes},
             {"DRPTINT", "CREATE INDEX DRPTINT ON QVRPTGR (DESCRIZION)"}});
    ApplicationState& state = ApplicationState::Current();
    exactLevel_ = !state.CompanyOptions().Flag(ExactLevelOffSwitch) && state.ApplicationOptions().Flag(OwnershipOption);
    ClearRecord();
}

void QVObjQVRPTGR::SetUserLevel(const char* level)
{
    userLevel_[0] = level && level[0] ? level[0] : '0';
    userLevel_[1] = '\0';
}

const char* QVObjQVRPTGR::KeyColumn(int key)
{
    switch (key) {
    case 0: return "DESCRIZION";
    case 1: return "CODICE";
    case 2: return "DES_BREVE";
    default: return nullptr;
    }
}

void QVObjQVRPTGR::AddOrderBy(SqlCondition& condition, const char* column) const
{
    if (OrderByOn())
        condition.Add(" ORDER BY %s", column);
}

bool QVObjQVRPTGR::BrowseFrom(const char* value, int key)
{
    const char* column = KeyColumn(key);
    if (column == nullptr)
        return false;
    SqlCondition condition;
    condition.AddText(column);
    condition.Add(">='%s'", value ? value : "");
    AddOrderBy(condition, column);
    return SelectWhere(condition, false);
}

bool QVObjQVRPTGR::BrowseRange(const char* from, const char* to, int key)
{
    SqlCondition condition;
    if (key == 3) {
        if (IsBlank(PRIORITA))
            condition.AddText("1=1");
        else
            condition.Add("PRIORITA='%s'", from ? from : "");
        AddOrderBy(condition, "CODICE");
        return SelectWhere(condition, false);
    }
    const char* column = KeyColumn(key);
    if (column == nullptr)
        return false;
    condition.AddText(column);
    condition.Add(">='%s' AND ", from ? from : "");
    condition.AddText(column);
    condition.Add("<='%s'", to ? to : "");
    AddOrderBy(condition, column);
    return SelectWhere(condition, false);
}

bool QVObjQVRPTGR::FindByCode(const char* code)
{
    return SelectWhere(SqlCondition("CODICE='%s'", code ? code : ""), true);
}

bool QVObjQVRPTGR::SelectByReportId(long id)
{
    SqlCondition condition("REPORTID=%ld", id);
    AddOrderBy(condition, "CODICE");
    return SelectWhere(condition, false) && !IsEOF();
}

bool QVObjQVRPTGR::LayoutExists() const
{
    std::string text = ReportCommandText::Build(REPORTID, TITOLO);
    return KORMARPTLNKExecute(LayoutExistsCommand, text.c_str(), nullptr) != 0;
}

bool QVObjQVRPTGR::LevelVisible(const char* reportLevel, const char* viewerLevel, bool exactLevel, bool runList)
{
    int report = std::atoi(reportLevel ? reportLevel : "");
    int viewer = std::atoi(viewerLevel ? viewerLevel : "");
    bool atLeast = runList ? exactLevel : !exactLevel;
    return atLeast ? report >= viewer : report == viewer;
}

bool QVObjQVRPTGR::Qualifies(bool known) const
{
    return showAll_ || (known && LevelVisible(PRIORITA, userLevel_, exactLevel_, false));
}

bool QVObjQVRPTGR::FormatBrowseLine(char* buffer, int key)
{
    if (KeyColumn(key) == nullptr)
        return false;
    bool known = false;
    while (!IsEOF()) {
        known = LayoutExists();
        if (Qualifies(known))
            break;
        if (!Fetch())
            break;
    }
    if (IsEOF()) {
        buffer[0] = '\0';
        buffer[80] = '\0';
        return true;
    }
    if (showAll_)
        std::snprintf(buffer, 80, "%s %s %s", known ? " " : "*", CODICE, DES_BREVE);
    else
        std::snprintf(buffer, 80, "%s %s", CODICE, key == 2 ? DES_BREVE : DESCRIZION);
    std::snprintf(buffer + 80, 80, "%s", CODICE);
    return true;
}

bool QVObjQVRPTGR::FormatPrintLine(char* buffer, int printKind)
{
    if (printKind != 0 && printKind != 1) {
        std::snprintf(buffer, PrintLineSize + 1, "%*s", PrintLineSize, "");
        return true;
    }
    PrepareReport(2061, "Stampa Tabella Report V4");
    char line[PrintLineSize + 64];
    std::snprintf(line, sizeof line, "%1.1s %10.10s %50.50s %50.50s %20.20s %1.1s %1.1s %1.1s %1.1s", STATO, CODICE,
                  DESCRIZION, TITOLO, DES_BREVE, CAR_ACCEL, PRIORITA, MODIF_SN, NEGAMOD_SN);
    ReportRow();
    std::snprintf(buffer, PrintLineSize + 1, "%-220.220s", line);
    return true;
}
