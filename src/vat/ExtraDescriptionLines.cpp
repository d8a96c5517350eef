#include "ExtraDescriptionLines.h"

#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

int CountExtraDescriptionLines(const char*, const char* line1, const char* line2) {
    if (!ExtendedDescriptions) return 0;
    if (!IsBlank(line2)) return 2;
    return IsBlank(line1) ? 0 : 1;
}
