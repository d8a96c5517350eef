#include "QVObjConfigTable.h"

#include "IndexBuilder.h"
#include "QVConfigurationRow.h"
#include "db/CounterIncrement.h"
#include "db/QVDbase.h"
#include "db/TraceText.h"
#include "db/ValueReport.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The numbers a counter row may hold and hand out: the increment and the read leave alone a row
// whose NDATA is NULL or would not fit the 32-bit number the program reads it into.
const char* const CounterRange = " AND NDATA>=-2147483648 AND NDATA<2147483647";

// A whole number written as text, as the code of a row; false for anything else.
bool ParseCode(const char* text, long& code)
{
    if (text == nullptr)
        return false;
    errno = 0;
    char* end = nullptr;
    code = std::strtol(text, &end, 10);
    while (end != nullptr && *end == ' ')
        ++end;
    return end != text && end != nullptr && *end == '\0' && errno == 0;
}

} // namespace

QVObjConfigTable::QVObjConfigTable(QVDbase* connection, const Layout& layout)
    : QVTableRecord(connection, layout.objectId), layout_(layout)
{
    SetTableName(layout.table, true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "STATO", STATO, "S");
    Column(0, "DATA", DATA);
    Column(0, "NDATA", NDATA);
    ClearRecord();
}

void QVObjConfigTable::ClearRecord()
{
    CODICE = 0;
    DESCRIZION[0] = '\0';
    std::strcpy(STATO, "S");
    DATA[0] = '\0';
}

bool QVObjConfigTable::CreateTable(int tableIndex)
{
    if (!QVTableRecord::CreateTable(tableIndex))
        return false;
    int count = 0;
    const QVConfigurationRow* rows = DefaultRows(count);
    for (int i = 0; i < count; ++i) {
        CODICE = static_cast<int32_t>(rows[i].code);
        std::snprintf(DESCRIZION, sizeof DESCRIZION, "%.40s", rows[i].description);
        std::snprintf(STATO, sizeof STATO, "%s", rows[i].stato);
        std::snprintf(DATA, sizeof DATA, "%.40s", rows[i].data);
        NDATA = static_cast<int32_t>(rows[i].ndata);
        Append(false);
    }
    return true;
}

bool QVObjConfigTable::WriteRecord(FILE*)
{
    return true;
}

bool QVObjConfigTable::ReadRecord(FILE*)
{
    return true;
}

bool QVObjConfigTable::RebuildIndexes()
{
    return IndexBuilder::Rebuild(*this, layout_.table, layout_.index, "CODICE", UniqueIndex());
}

bool QVObjConfigTable::BrowseFrom(const char*, int)
{
    return true;
}

bool QVObjConfigTable::FormatBrowseLine(char*, int)
{
    return true;
}

bool QVObjConfigTable::FindByCode(const char* code)
{
    long value = 0;
    if (!ParseCode(code, value))
        return false;
    char condition[64];
    std::snprintf(condition, sizeof condition, "CODICE=%ld", value);
    return Select(condition, true);
}

bool QVObjConfigTable::BrowseRange(const char* from, const char* to, int)
{
    long low = 0;
    long high = 0;
    if (!ParseCode(from, low) || !ParseCode(to, high))
        return false;
    char condition[96];
    std::snprintf(condition, sizeof condition, "CODICE>=%ld AND CODICE<=%ld%s", low, high,
                  layout_.ordered && GetConnection()->OrderByEnabled() ? " ORDER BY CODICE" : "");
    return Select(condition, false);
}

void QVObjConfigTable::Trace(const char* format, long first, long second) const
{
    if (!layout_.traced)
        return;
    char text[160];
    std::snprintf(text, sizeof text, format, first, second);
    WriteTrace(text);
}

// The counter's number is drawn only from a row whose number a counter can hand out (CounterRange:
// not NULL, within 32 bits, which both drivers would wrap).
long QVObjConfigTable::GetNumber(long code)
{
    char condition[96];
    std::snprintf(condition, sizeof condition, "CODICE=%ld%s", code, CounterRange);
    for (int read = 1; read <= layout_.reads; ++read) {
        switch (CounterIncrement::Increment(*this, layout_.table, "NDATA", condition)) {
        case CounterIncrement::Result::Read:
            return static_cast<long>(NDATA) - 1;
        case CounterIncrement::Result::Failed:
            if (GetErrorCode() == ErrFetch)
                return NotANumber(code);
            Trace("Fallita GetNumber:ExecuteSQL QVConfig per codice %ld", code);
            return -1;
        case CounterIncrement::Result::Missing:
            Trace("QVConfig %ld per codice %ld", read, code);
            break;
        }
    }
    return NoNumberFound(code);
}

// No row with a number was found: a counter row that is there holds none (NULL, or beyond the
// numbers a counter hands out), and that is reported; a missing row only gives -1.
long QVObjConfigTable::NoNumberFound(long code)
{
    char key[32];
    std::snprintf(key, sizeof key, "%ld", code);
    if (FindByCode(key))
        return NotANumber(code);
    return -1;
}

long QVObjConfigTable::NotANumber(long code)
{
    Trace("GetNumber: QVConfig senza numero per codice %ld", code);
    ValueReport::PostCounter(layout_.table, code);
    return -1;
}
