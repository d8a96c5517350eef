#pragma once
#include "CodeTableWindow.h"

#include <memory>
#include <vector>

class QVObjCOMUNI;

// The bank branches: the code "ABI.CAB" normalised to five digits each before every look-up, the
// data fields enabled only after a look-up, the municipality taken from COMUNI and the bank's name
// defaulted from the description.
class QVWTableABICAB : public CodeTableWindow {
public:
    static constexpr int MunicipalityFieldId = 2;
    static constexpr int DescriptionFieldId = 3;
    QVWTableABICAB();
    ~QVWTableABICAB() override;

    void DoCommand(int id, long argument) override;

    QVTextField* BankNameField() const { return bankName_; }
    QVTextField* MunicipalityField() const { return municipality_; }
    QVTextField* MunicipalityNameField() const { return municipalityName_; }
    QVTextField* ProvinceField() const { return province_; }
    QVTextField* PostcodeField() const { return postcode_; }
    // The code as shown, "%05.5ld.%05.5ld" of the numbers before and after the point.
    static std::string NormalisedCode(const std::string& text);

protected:
    void AddOwnControls() override;
    bool IsBlankCode(const std::string& code) const override;
    std::string RecordKey(const std::string& code) const override;
    void ShowOwnFields() override;
    bool StoreOwnFields() override;
    void ResetOwnFields() override;

private:
    void BranchCodeExit(long argument);
    void MunicipalityExit(long argument);
    void DescriptionExit();
    void EnableDataFields(bool on);
    QVTextField* DataField(CellPoint at, float width, const std::string& mask, int helpMessage, const char* column);

    std::unique_ptr<QVObjCOMUNI> municipalities_;
    QVTextField* bankName_ = nullptr;
    QVTextField* municipality_ = nullptr;
    QVTextField* municipalityName_ = nullptr;
    QVTextField* province_ = nullptr;
    QVTextField* postcode_ = nullptr;
    std::vector<QVTextField*> dataFields_;
};
