#pragma once
#include "CodeTableWindow.h"

#include <string>
#include <vector>

class QVListButton;

// The foreign states: a numeric code stored right-aligned, the currency chosen from the currencies
// read once when the window opens, the ISO numeric code in three digits, the membership of the
// European Union; the plug-in may veto a deletion.
class QVWTableSTATIEST : public CodeTableWindow {
public:
    static constexpr int IsoNumberFieldId = 4;
    QVWTableSTATIEST();

    void DoCommand(int id, long argument) override;
    QVListButton* CurrencyList() const { return currencies_; }
    QVTextField* IsoNumberField() const { return isoNumber_; }
    const std::vector<std::string>& CurrencyCodes() const { return codes_; }
    // The ISO numeric code as stored: the whole number of the text in three digits.
    static std::string IsoNumber(const std::string& text);

protected:
    void AddOwnControls() override;

private:
    void FillCurrencies();
    QVListButton* currencies_ = nullptr;
    QVTextField* isoNumber_ = nullptr;
    std::vector<std::string> codes_;
};
