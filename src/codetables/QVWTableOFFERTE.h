#pragma once
#include "CodeTableWindow.h"

class QVNumberField;

// The sales offers: either a discount or a quantity offered for another quantity, never both; the
// code is looked up again whenever its field is left.
class QVWTableOFFERTE : public CodeTableWindow {
public:
    static constexpr int DiscountId = 2;
    static constexpr int QuantityId = 3;
    static constexpr int PerId = 4;
    QVWTableOFFERTE();

    void DoCommand(int id, long argument) override;
    QVNumberField* DiscountField() const { return discount_; }
    QVNumberField* QuantityField() const { return quantity_; }
    QVNumberField* PerField() const { return per_; }

protected:
    void AddOwnControls() override;

private:
    void Refuse(int message, CView* field);
    void CheckDiscount();
    void CheckQuantity();
    void CheckPer();

    QVNumberField* discount_ = nullptr;
    QVNumberField* quantity_ = nullptr;
    QVNumberField* per_ = nullptr;
};
