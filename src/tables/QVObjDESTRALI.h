#pragma once
#include "LanguageDescriptionRecord.h"

#include <memory>

class QVObjCAUTRASP;

// The descriptions of the transport reasons (CAUTRASP) in the customers' languages (table DESTRALI, common database).
class QVObjDESTRALI : public LanguageDescriptionTable<3, 25> {
public:
    static constexpr int ObjectId = 10188;

    explicit QVObjDESTRALI(QVDbase* connection);
    ~QVObjDESTRALI() override;

private:
    std::unique_ptr<QVObjCAUTRASP> translated_;
};
