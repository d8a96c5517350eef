#pragma once
#include "QVObjConfigTable.h"

// The company's switches, parameters and counters (table QVCONFIG of the company database).
class QVObjQVCONFIG : public QVObjConfigTable {
public:
    static constexpr int ObjectId = 10044;

    explicit QVObjQVCONFIG(QVDbase* connection);

    const char* GetBrowseTitle() override;

    // The rows a new company database receives.
    static const QVConfigurationRow* Defaults(int& count);

protected:
    const QVConfigurationRow* DefaultRows(int& count) const override;
    // The unique-index switch of company data (UniqueIndexes, row 10150 of QVCONFIG).
    bool UniqueIndex() const override;
};
