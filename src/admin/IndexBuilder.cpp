#include "IndexBuilder.h"

#include "db/QVObject.h"

#include <cstdio>

bool IndexBuilder::Rebuild(QVObject& object, const char* table, const char* index, const char* columns, bool unique)
{
    char text[256];
    std::snprintf(text, sizeof text, "DROP INDEX %s", index);
    if (!object.ExecuteSQL(text)) {
        std::snprintf(text, sizeof text, "DROP INDEX %s.%s", table, index);
        object.ExecuteSQL(text);
    }
    std::snprintf(text, sizeof text, "CREATE %sINDEX %s ON %s (%s)", unique ? "UNIQUE " : "", index, table, columns);
    return object.ExecuteSQL(text);
}
