#pragma once
#include <cstddef>

// A new empty file "<two letters of the prefix>0XXXXXX.TMP" in the program's temporary folder
// ("$korma.tmp" in the user's private temporary folder), made with mkstemp. Nonzero on success;
// out receives the path (size bytes). A path that does not fit removes the file and gives 0.
int CreateTempFileName(const char* prefix, char* out, size_t size);
