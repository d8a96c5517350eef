#pragma once

// With ExtendedDescriptions on, the number of additional description lines of an article: the
// index (1 or 2) of the last of its two additional lines that is not blank; 0 when both are blank
// or the setting is off.
int CountExtraDescriptionLines(const char* description, const char* line1, const char* line2);
