#pragma once
#include "LanguageDescriptionRecord.h"

#include <memory>

class QVObjCPG;

// The descriptions of the payment terms (CPG) in the customers' languages (table DESCPGLI, common
// database). Built without its master it answers the master's keys with the end of the data and
// carries no master description.
class QVObjDESCPGLI : public LanguageDescriptionTable<4, 50> {
public:
    static constexpr int ObjectId = 10189;

    QVObjDESCPGLI(QVDbase* connection, bool withoutMaster);
    ~QVObjDESCPGLI() override;

private:
    std::unique_ptr<QVObjCPG> translated_;
};
