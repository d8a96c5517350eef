#pragma once
#include "CodeTableWindow.h"

class QVListButton;

// The VAT document types (common database): seven yes/no flags and the purchase type.
class QVWTableTIDOIVA : public CodeTableWindow {
public:
    QVWTableTIDOIVA();
    QVListButton* PurchaseTypeList() const { return purchaseType_; }
    // The box of a column (ALLEG_IVA, BOL_DOG, VAR_IVA, RIFANNPREC, SPEXML_SN, ESTXML_SN).
    QVCheckBox* FlagBox(const char* column) const;

protected:
    void AddOwnControls() override;

private:
    QVListButton* purchaseType_ = nullptr;
    std::vector<std::pair<const char*, QVCheckBox*>> boxes_;
};
