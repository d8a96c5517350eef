#pragma once
#include "LanguageDescriptionRecord.h"

#include <memory>

class QVObjMODSPEDI;

// The descriptions of the shipping methods (MODSPEDI) in the customers' languages (table DESMSPLI, common database).
class QVObjDESMSPLI : public LanguageDescriptionTable<3, 60> {
public:
    static constexpr int ObjectId = 10187;

    explicit QVObjDESMSPLI(QVDbase* connection);
    ~QVObjDESMSPLI() override;

private:
    std::unique_ptr<QVObjMODSPEDI> translated_;
};
