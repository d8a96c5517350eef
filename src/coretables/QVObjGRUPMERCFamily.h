#pragma once
#include "GoodsGroupLevel.h"

// Goods families: the rows of GRUPMERC with a family and no sub-family.
class QVObjGRUPMERCFamily : public GoodsGroupLevel {
public:
    static constexpr int ObjectId = 10006;

    QVObjGRUPMERCFamily(QVDbase* connection, bool numericAccounts, int accountLength, const char* accountKind);

    bool BrowseFrom(const char* value, int key) override;
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override { ClearColumns(); }
};
