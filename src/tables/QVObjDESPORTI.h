#pragma once
#include "LanguageDescriptionRecord.h"

#include <memory>

class QVObjTABPORTI;

// The descriptions of the delivery terms (TABPORTI) in the customers' languages (table DESPORTI, common database).
class QVObjDESPORTI : public LanguageDescriptionTable<3, 60> {
public:
    static constexpr int ObjectId = 10203;

    explicit QVObjDESPORTI(QVDbase* connection);
    ~QVObjDESPORTI() override;

private:
    std::unique_ptr<QVObjTABPORTI> translated_;
};
