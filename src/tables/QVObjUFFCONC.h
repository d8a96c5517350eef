#pragma once
#include "TaxOfficeRecord.h"

// The tax-collection offices (table UFFCONC, common database), with the collector's name and his
// second account.
class QVObjUFFCONC : public TaxOfficeRecord {
public:
    static constexpr int ObjectId = 10085;
    explicit QVObjUFFCONC(QVDbase* connection);

    char DESCRIZION[31];
    char DIZIONECON[41];
    char COCOPOSICI[9];

protected:
    void FirstLine(char* buffer) const override;
    void SecondLine(char* buffer, const char* town, const char* province) const override;
};
