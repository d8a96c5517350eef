#pragma once
#include "CodeTableWindow.h"

#include <memory>
#include <string>
#include <vector>

class QVListButton;
class QVNumberField;
class QVObjCOMUNI;
class QVObjSTATIEST;
class QVObjUFFCONC;
class QVObjUFFCSERV;
class QVObjUFFIMDIR;
class QVObjUFFIVA;
class QVObjUFFREG;

// The municipalities of a state, keyed by the state number ("%3.0f", 0 the home country) and the
// municipality code: three pages with the municipality's data, its direct-tax and VAT offices, and
// its registry, tax-collection and service offices. The state, the aggregated municipality and the
// nine offices are checked on every exit of their fields and in the check pass of Salva; every
// exit of the municipality code looks the key up again.
class QVWMunicipalities : public CodeTableWindow {
public:
    static constexpr int StateFieldId = 1;
    static constexpr int MunicipalityFieldId = 2;
    static constexpr int AggregatedFieldId = 3;
    // The office fields: direct-tax 1-3 (4-6), VAT 1-3 (7-9), registry 10, tax collection 11,
    // service centre 12.
    static constexpr int FirstOfficeId = 4;
    static constexpr int OfficeCount = 9;

    QVWMunicipalities();
    ~QVWMunicipalities() override;

    void DoCommand(int id, long argument) override;

    QVNumberField* StateField() const { return state_; }
    QVTextField* StateName() const { return stateName_; }
    QVTextField* AggregatedField() const { return aggregated_; }
    QVTextField* AggregatedName() const { return aggregatedName_; }
    // The code field of an office (0..8 as the ids 4..12) and its description.
    QVTextField* OfficeField(int office) const;
    QVTextField* OfficeName(int office) const;
    QVListButton* MountainList() const { return mountain_; }
    // The seven-character key of a state number and a municipality code.
    static std::string Key(double state, const std::string& code);

protected:
    void AddLeadingControls() override;
    void AddOwnControls() override;
    std::string RecordKey(const std::string& code) const override;
    void ShowOwnFields() override;
    bool StoreOwnFields() override;
    void ResetOwnFields() override;

private:
    struct Office;
    bool CheckState();
    bool CheckAggregated();
    bool CheckOffice(int office);
    void KeyLookUp(long argument);
    void SaveMunicipality();
    void Refuse(QVTextField* field, QVTextField* name, int message, int third = 0);
    std::string StateCode() const;
    void AddOfficeRow(int office, float row, int page, float nameWidth, float nameLookup);

    std::unique_ptr<QVObjCOMUNI> aggregatedRecord_;
    std::unique_ptr<QVObjSTATIEST> states_;
    std::unique_ptr<QVObjUFFIMDIR> directTaxOffices_;
    std::unique_ptr<QVObjUFFIVA> vatOffices_;
    std::unique_ptr<QVObjUFFREG> registryOffices_;
    std::unique_ptr<QVObjUFFCONC> collectionOffices_;
    std::unique_ptr<QVObjUFFCSERV> serviceCentres_;
    std::vector<Office> offices_;
    QVNumberField* state_ = nullptr;
    QVTextField* stateName_ = nullptr;
    QVTextField* aggregated_ = nullptr;
    QVTextField* aggregatedName_ = nullptr;
    QVListButton* mountain_ = nullptr;
    QVNumberField* furtherOffices_[2] = {nullptr, nullptr};
    // The state number of the last key look-up: the shown row is found again under it.
    double keyState_ = 0;
};
