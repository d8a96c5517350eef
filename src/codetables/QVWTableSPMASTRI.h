#pragma once
#include "CodeTableWindow.h"

class QVListButton;

// The ledger masters: a code of three digits ("007", or "  0" for no number), the type list and
// the cash/bank box, which only masters of type A and P may carry; a master that still has
// accounts is not deleted.
class QVWTableSPMASTRI : public CodeTableWindow {
public:
    static constexpr int TypeListId = 15001;
    QVWTableSPMASTRI();

    void DoCommand(int id, long argument) override;
    QVListButton* TypeList() const { return types_; }
    QVCheckBox* CashBankBox() const { return cashBank_; }
    // The code as stored: the whole number of the text's leading digits in three digits, "  0" for 0.
    static std::string NormalisedCode(const std::string& text);

protected:
    void AddOwnControls() override;
    bool IsBlankCode(const std::string& code) const override;
    void ShowOwnFields() override;
    bool StoreOwnFields() override;
    void ResetOwnFields() override;
    bool CanDelete(const std::string& code) override;

private:
    void NormaliseCodeField();
    void FollowType();

    QVListButton* types_ = nullptr;
    QVCheckBox* cashBank_ = nullptr;
};
