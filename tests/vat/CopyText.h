#pragma once
#include <cstddef>
#include <cstdio>

// Puts a value into a record's text buffer, cut to its size.
template <size_t N>
void Set(char (&buffer)[N], const char* value) {
    std::snprintf(buffer, N, "%s", value);
}
