#pragma once
#include <cstdint>

// C types of bound columns (the ODBC codes). A Long column binds a 32-bit integer (int32_t).
namespace DbCType {
inline constexpr short Char = 1;
inline constexpr short Long = 4;
inline constexpr short Double = 8;
inline constexpr short Timestamp = 11;
}

// A timestamp buffer, laid out as the ODBC timestamp structure (16 bytes).
struct DbTimestamp {
    int16_t year;
    uint16_t month;
    uint16_t day;
    uint16_t hour;
    uint16_t minute;
    uint16_t second;
    uint32_t fraction; // nanoseconds
};
