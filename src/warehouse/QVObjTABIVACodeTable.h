#pragma once
#include "QVObjTABIVA.h"

// The VAT codes as the document programs read them: the code table itself, except that a lookup by
// code may answer a zero rate for a reverse-charge code, when the owner switches that on and the
// company allows it (ZeroReverseChargeRates). Only the buffer changes, never the table; rows read
// by the browses keep their stored rate.
class QVObjTABIVACodeTable : public QVObjTABIVA {
public:
    explicit QVObjTABIVACodeTable(QVDbase* connection) : QVObjTABIVA(connection) {}

    void EnableZeroReverseChargeRate() { zeroRate_ = true; }
    void DisableZeroReverseChargeRate() { zeroRate_ = false; }

    bool FindByCode(const char* code) override;

private:
    bool zeroRate_ = false;
};
