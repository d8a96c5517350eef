#include "QVObjEUROFIX.h"

#include "QVCurrency.h"
#include "RecordTextStream.h"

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

constexpr size_t NumberLine = 80;

} // namespace

QVObjEUROFIX::QVObjEUROFIX(QVDbase* connection) : QVObject(connection, ObjectId)
{
    SetTableName("EUROFIX", true);
    SetField(0, "DATAFIX", DbCType::Char, datafix, sizeof datafix);
    SetField(0, "EUROCOD", DbCType::Char, eurocod, sizeof eurocod);
    SetField(0, "EURORATE", DbCType::Double, &eurorate, sizeof eurorate);
    for (int i = 0; i < Currencies; ++i) {
        SetField(0, CodeColumns[i], DbCType::Char, codval[i], sizeof codval[i]);
        SetField(0, RateColumns[i], DbCType::Double, &rateval[i], sizeof rateval[i]);
    }
    ClearRecord();
}

void QVObjEUROFIX::ClearRecord()
{
    datafix[0] = '\0';
    eurocod[0] = '\0';
    eurorate = 0;
    for (int i = 0; i < Currencies; ++i) {
        codval[i][0] = '\0';
        rateval[i] = 0;
    }
}

bool QVObjEUROFIX::FillCurrency(QVCurrency& currency)
{
    if (!FindByCode(""))
        return false;
    currency.SetBaseCurrency(eurocod, eurorate);
    currency.SetChangeoverDate(datafix);
    for (int i = 0; i < Currencies; ++i)
        currency.AddCurrency(codval[i], rateval[i]);
    return true;
}

bool QVObjEUROFIX::CreateTable(int tableIndex)
{
    QVObject::CreateTable(tableIndex);
    ClearRecord();
    std::strcpy(datafix, "19990101");
    Append(false);
    return true;
}

bool QVObjEUROFIX::WriteRecord(FILE* stream)
{
    if (!QVObject::WriteRecord(stream) || !RecordTextStream::WriteText(stream, datafix) ||
        !RecordTextStream::WriteText(stream, eurocod) || !RecordTextStream::WriteNumber(stream, eurorate, 0))
        return false;
    for (int i = 0; i < Currencies; ++i)
        if (!RecordTextStream::WriteText(stream, codval[i]))
            return false;
    for (int i = 0; i < Currencies; ++i)
        if (!RecordTextStream::WriteNumber(stream, rateval[i], 0))
            return false;
    return true;
}

bool QVObjEUROFIX::ReadRecord(FILE* stream)
{
    if (!QVObject::ReadRecord(stream) || !RecordTextStream::ReadText(stream, datafix, sizeof datafix) ||
        !RecordTextStream::ReadText(stream, eurocod, sizeof eurocod) ||
        !RecordTextStream::ReadNumber(stream, eurorate, NumberLine))
        return false;
    for (int i = 0; i < Currencies; ++i)
        if (!RecordTextStream::ReadText(stream, codval[i], sizeof codval[i]))
            return false;
    for (int i = 0; i < Currencies; ++i)
        if (!RecordTextStream::ReadNumber(stream, rateval[i], NumberLine))
            return false;
    return true;
}

bool QVObjEUROFIX::FormatPrintLine(char* buffer, int)
{
    if (buffer != nullptr)
        buffer[0] = '\0';
    return true;
}

bool QVObjEUROFIX::RebuildIndexes()
{
    return true;
}

int QVObjEUROFIX::GetKeyCount()
{
    return 0;
}

const char* QVObjEUROFIX::GetBrowseTitle()
{
    return "";
}

const char* QVObjEUROFIX::GetKeyCaption(int)
{
    return "";
}

const char* QVObjEUROFIX::GetKeyMask(int)
{
    return "";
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
    return Select("1=1", true);
}

bool QVObjEUROFIX::BrowseRange(const char*, const char*, int)
{
    return true;
}
