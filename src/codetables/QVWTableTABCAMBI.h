#pragma once
#include "CodeTableWindow.h"

#include <string>

class QVAmountField;
class QVDateField;
class QVObjTABCAMBI;

// The daily exchange rates, keyed by currency and date: the key is checked each time either key
// field is left (the currency must be in the currencies table, the date must be valid) and the row
// of that key is shown or begun. The rate is kept in CAMBIO, or in ECAMBIO from the changeover date
// on while the euro option is on; the window keeps stored rates only, and refuses a rate for a
// currency with a fixed euro conversion from the changeover on.
class QVWTableTABCAMBI : public CodeTableWindow {
public:
    static constexpr int DateFieldId = 2;

    QVWTableTABCAMBI();

    void DoCommand(int id, long argument) override;

    QVDateField* DateField() const { return date_; }
    QVAmountField* RateField() const { return rate_; }
    // The column the rate of a date is shown from and stored in.
    static const char* RateColumn(const std::string& date);

protected:
    void AddOwnControls() override;
    void ShowOwnFields() override;
    bool StoreOwnFields() override;
    void ResetOwnFields() override;

private:
    QVObjTABCAMBI* Rates() const;
    // The key checks of leaving the currency and the date field; false when the check stopped with
    // its message (the field is made current again).
    bool CurrencyExit(long argument);
    bool DateExit(long argument);
    void RateCheck(long argument);
    void SaveRate();
    void FocusField(QVTextField* field);

    QVDateField* date_ = nullptr;
    QVAmountField* rate_ = nullptr;
    std::string lastCurrency_;
    std::string lastDate_;
};
