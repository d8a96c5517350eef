#pragma once
#include "TaxOfficeWindow.h"

class QVObjUFFCONC;

// The offices of the tax-collection concessionaires, with the collector's name and second account.
class QVWTableUFFCONC : public TaxOfficeWindow {
public:
    QVWTableUFFCONC();

private:
    explicit QVWTableUFFCONC(QVObjUFFCONC* record);
protected:
    void AddFurtherFields() override;

};
