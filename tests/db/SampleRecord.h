#pragma once
#include "support/TestRecord.h"

#include <cstring>

// A record of the sample table TESTART: a text code, a description, a price, a quantity, a
// timestamp and the active flag, declared as record classes declare theirs.
class SampleRecord : public TestRecord {
public:
    static constexpr int Id = 10400;

    explicit SampleRecord(QVDbase* db, int objectId = Id, const char* table = "TESTART") : TestRecord(db, objectId) {
        Clear();
        SetTableName(table, true);
        SetField(0, "CODICE", DbCType::Char, codice, sizeof codice);
        SetField(0, "DESCRIZION", DbCType::Char, descrizion, sizeof descrizion);
        SetField(0, "PREZZO", DbCType::Double, &prezzo, sizeof prezzo);
        SetField(0, "QTA", DbCType::Long, &qta, sizeof qta);
        SetField(0, "DATAREG", DbCType::Timestamp, &datareg, sizeof datareg);
        SetField(0, "STATO", DbCType::Char, stato, sizeof stato);
    }

    void Clear() {
        std::memset(codice, 0, sizeof codice);
        std::memset(descrizion, 0, sizeof descrizion);
        prezzo = 0;
        qta = 0;
        datareg = DbTimestamp{2024, 1, 31, 10, 20, 30, 0};
        std::strcpy(stato, "S");
    }

    // Fills the buffers of one row.
    void Set(const char* code, const char* description, double price = 0, int32_t quantity = 0, const char* state = "S") {
        std::snprintf(codice, sizeof codice, "%s", code);
        std::snprintf(descrizion, sizeof descrizion, "%s", description);
        prezzo = price;
        qta = quantity;
        std::snprintf(stato, sizeof stato, "%s", state);
    }

    char codice[11];
    char descrizion[41];
    double prezzo;
    int32_t qta;
    DbTimestamp datareg;
    char stato[2];
};
