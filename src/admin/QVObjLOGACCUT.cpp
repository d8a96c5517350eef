#include "QVObjLOGACCUT.h"

#include "IndexBuilder.h"
#include "NumberCodes.h"
#include "QVObjQVAPPCON.h"
#include "TextFunctions.h"
#include "platform/Environment.h"

#include <cstdio>

QVObjLOGACCUT::QVObjLOGACCUT(QVDbase* connection) : QVTableRecord(connection, ObjectId)
{
    SetTableName("LOGACCUT", true);
    Column(0, "NUMERO", NUMERO);
    Column(0, "CODUTENTE", CODUTENTE);
    Column(0, "CODDITTA", CODDITTA);
    Column(0, "ORALOG", ORALOG);
    Column(0, "DTLOG", DTLOG);
    Column(0, "TIPOLOG", TIPOLOG);
    Column(0, "ESITO", ESITO);
    Column(0, "TIPOAPPL", TIPOAPPL);
    Column(0, "AMMINIS_SN", AMMINIS_SN, "N");
    Column(0, "TERMINALE", TERMINALE);
    ClearRecord();
}

// The counter record goes before the record object it serves.
QVObjLOGACCUT::~QVObjLOGACCUT()
{
    counter_.reset();
}

bool QVObjLOGACCUT::NewNumber()
{
    if (!counter_)
        counter_ = std::make_unique<QVObjQVAPPCON>(GetConnection());
    long number = counter_->GetNumber(Counter);
    NUMERO[0] = '\0';
    if (number < 0 || !FormatInBase(number, 36, 10, NUMERO))
        return false;
    NUMERO[10] = '\0';
    std::string workstation = Trimmed(Environment::Get("KORMAPLUS", "KMXGENER"));
    std::snprintf(TERMINALE, sizeof TERMINALE, "%.8s", workstation.c_str());
    return true;
}

bool QVObjLOGACCUT::SelectAll()
{
    return SelectWhere(SqlCondition("1=1 ORDER BY NUMERO"), false);
}

bool QVObjLOGACCUT::WriteRecord(FILE*)
{
    return true;
}

bool QVObjLOGACCUT::ReadRecord(FILE*)
{
    return true;
}

bool QVObjLOGACCUT::RebuildIndexes()
{
    return IndexBuilder::Rebuild(*this, "LOGACCUT", "NNUMERO", "NUMERO", QVObjQVAPPCON::IsUniqueIndex());
}

bool QVObjLOGACCUT::BrowseFrom(const char*, int)
{
    return true;
}

bool QVObjLOGACCUT::FormatBrowseLine(char*, int)
{
    return true;
}

bool QVObjLOGACCUT::FindByCode(const char* code)
{
    return SelectWhere(SqlCondition("NUMERO='%s'", code != nullptr ? code : ""), true);
}

bool QVObjLOGACCUT::BrowseRange(const char* from, const char* to, int)
{
    SqlCondition condition("NUMERO>='%s' AND NUMERO<='%s'", from != nullptr ? from : "", to != nullptr ? to : "");
    if (OrderByOn())
        condition.AddText(" ORDER BY NUMERO");
    return SelectWhere(condition, false);
}
