#pragma once
#include "CodeTableWindow.h"

// The customs codes: eight digits shown with the points of the mask "XXXX.XX.XX", whose empty
// text counts as a blank code on Salva, and the supplementary-unit flag.
class QVWTableCODDOGAN : public CodeTableWindow {
public:
    static constexpr const char* EmptyCode = "    .  .  ";
    QVWTableCODDOGAN();

    void DoCommand(int id, long argument) override;
    QVCheckBox* SupplementaryUnitBox() const { return unitBox_; }

protected:
    void AddOwnControls() override;
    bool IsBlankCode(const std::string& code) const override;
    void ResetOwnFields() override;

private:
    QVCheckBox* unitBox_ = nullptr;
};
