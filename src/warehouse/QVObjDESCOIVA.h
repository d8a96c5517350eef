#pragma once
#include "tables/LanguageDescriptionRecord.h"

#include <memory>

class QVObjTABIVA;

// The descriptions of the VAT codes (TABIVA) in the customers' languages (table DESCOIVA, common database).
class QVObjDESCOIVA : public LanguageDescriptionTable<4, 50> {
public:
    static constexpr int ObjectId = 10202;

    explicit QVObjDESCOIVA(QVDbase* connection);
    ~QVObjDESCOIVA() override;

private:
    std::unique_ptr<QVObjTABIVA> translated_;
};
