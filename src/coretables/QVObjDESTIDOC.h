#pragma once
#include "tables/LanguageDescriptionRecord.h"

#include <memory>

class QVObjTIPODOCU;

// The descriptions of the document types in the customers' languages (table DESTIDOC, company
// database).
class QVObjDESTIDOC : public LanguageDescriptionTable<2, 20> {
public:
    static constexpr int ObjectId = 10204;

    // company, common: the connections of the document types; year: their financial year.
    QVObjDESTIDOC(QVDbase* company, QVDbase* common, const char* year);
    ~QVObjDESTIDOC() override;

private:
    std::unique_ptr<QVObjTIPODOCU> translated_;
};
