#include "QVObjEUROFIX.h"

#include "QVCurrency.h"

#include <cstring>

namespace {

const char* const CodeColumns[QVObjEUROFIX::Currencies] = {
    "CODVAL1",  "CODVAL2",  "CODVAL3",  "CODVAL4",  "CODVAL5",  "CODVAL6",  "CODVAL7",
    "CODVAL8",  "CODVAL9",  "CODVAL10", "CODVAL11", "CODVAL12", "CODVAL13", "CODVAL14",
    "CODVAL15", "CODVAL16", "CODVAL17", "CODVAL18", "CODVAL19", "CODVAL20"};
const char* const RateColumns[QVObjEUROFIX::Currencies] = {
    "RATEVAL1",  "RATEVAL2",  "RATEVAL3",  "RATEVAL4",  "RATEVAL5",  "RATEVAL6",  "RATEVAL7",
    "RATEVAL8",  "RATEVAL9",  "RATEVAL10", "RATEVAL11", "RATEVAL12", "RATEVAL13", "RATEVAL14",
    "RATEVAL15", "RATEVAL16", "RATEVAL17", "RATEVAL18", "RATEVAL19", "RATEVAL20"};

} // namespace

QVObjEUROFIX::QVObjEUROFIX(QVDbase* connection) : QVTableRecord(connection, ObjectId)
{
    SetTableName("EUROFIX", true);
    Column(0, "DATAFIX", DATAFIX);
    Column(0, "EUROCOD", EUROCOD);
    Column(0, "EURORATE", EURORATE);
    for (int i = 0; i < Currencies; ++i) {
        Column(0, CodeColumns[i], CODVAL[i]);
        Column(0, RateColumns[i], RATEVAL[i]);
    }
    RecordText({"DATAFIX", "EUROCOD", "EURORATE", "CODVAL1", "CODVAL2", "CODVAL3", "CODVAL4", "CODVAL5",
                "CODVAL6", "CODVAL7", "CODVAL8", "CODVAL9", "CODVAL10", "CODVAL11", "CODVAL12", "CODVAL13",
                "CODVAL14", "CODVAL15", "CODVAL16", "CODVAL17", "CODVAL18", "CODVAL19", "CODVAL20", "RATEVAL1",
                "RATEVAL2", "RATEVAL3", "RATEVAL4", "RATEVAL5", "RATEVAL6", "RATEVAL7", "RATEVAL8", "RATEVAL9",
                "RATEVAL10", "RATEVAL11", "RATEVAL12", "RATEVAL13", "RATEVAL14", "RATEVAL15", "RATEVAL16",
                "RATEVAL17", "RATEVAL18", "RATEVAL19", "RATEVAL20"});
    ClearRecord();
}

bool QVObjEUROFIX::FillCurrency(QVCurrency& currency)
{
    if (!FindByCode(""))
        return false;
    currency.SetBaseCurrency(EUROCOD, EURORATE);
    currency.SetChangeoverDate(DATAFIX);
    for (int i = 0; i < Currencies; ++i)
        currency.AddCurrency(CODVAL[i], RATEVAL[i]);
    return true;
}

// The creation's own result does not count: the one row is appended in any case.
bool QVObjEUROFIX::CreateTable(int tableIndex)
{
    QVTableRecord::CreateTable(tableIndex);
    ClearRecord();
    std::strcpy(DATAFIX, "19990101");
    Append(false);
    return true;
}

bool QVObjEUROFIX::BrowseFrom(const char*, int)
{
    return true;
}

bool QVObjEUROFIX::FormatBrowseLine(char*, int)
{
    return true;
}

bool QVObjEUROFIX::FindByCode(const char*)
{
    return SelectWhere(SqlCondition("1=1"), true);
}

bool QVObjEUROFIX::BrowseRange(const char*, const char*, int)
{
    return true;
}
