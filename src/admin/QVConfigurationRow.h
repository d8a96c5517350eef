#pragma once

// A default row of a configuration table: code, description, STATO, DATA and NDATA.
struct QVConfigurationRow {
    long code;
    const char* description;
    const char* stato;
    const char* data;
    long ndata;
};
