#pragma once
#include "PluginExchangeRecord.h"
#include <string>

// The request record handed to the save hook for a field search (and a phone call): it reads and
// writes no table; the hook reads C_INPUT, C_TABELLA and C_TIPO and answers in C_OUTPUT.
class QVObjValueMap : public PluginExchangeRecord {
public:
    static constexpr int ObjectId = 10260;
    static constexpr int TextSize = 128;

    // Field-level requests bind the table name UFFCSERV, list requests RAGGRMAG.
    QVObjValueMap(QVDbase* connection, bool fieldLevel);

    void ClearRecord() override;
    // Copies a text into one of the text columns, cut to 127 characters.
    static void Put(char (&column)[TextSize], const std::string& text);

    char C_INPUT[TextSize];
    char C_OUTPUT[TextSize];
    char C_TABELLA[TextSize];
    double C_TIPO = 0;
};
