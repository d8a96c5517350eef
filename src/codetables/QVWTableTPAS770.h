#pragma once
#include "CodeTableWindow.h"

#include <memory>
#include <vector>

class QVNumberField;
class QVObjTATRIB;

// The withholding payee types: twelve percentages from 0 to 100 (taxable shares and rates) and, on
// the second page, the tax payment code, which must be an active code of TATRIB.
class QVWTableTPAS770 : public CodeTableWindow {
public:
    static constexpr int TaxCodeId = 8;
    static constexpr int FirstPercentId = 9;
    static constexpr int LastPercentId = 20;
    QVWTableTPAS770();
    ~QVWTableTPAS770() override;

    void DoCommand(int id, long argument) override;
    QVNumberField* PercentField(int id) const { return percents_[static_cast<size_t>(id - FirstPercentId)]; }
    QVTextField* TaxCodeField() const { return taxCode_; }
    QVTextField* TaxDescriptionField() const { return taxDescription_; }

protected:
    void AddOwnControls() override;
    void ShowOwnFields() override;
    void ResetOwnFields() override;

private:
    void TaxCodeExit();
    void PercentExit(int id);
    void Refuse(const char* first, const char* second, CView* field);

    std::unique_ptr<QVObjTATRIB> taxCodes_;
    std::vector<QVNumberField*> percents_;
    QVTextField* taxCode_ = nullptr;
    QVTextField* taxDescription_ = nullptr;
};
