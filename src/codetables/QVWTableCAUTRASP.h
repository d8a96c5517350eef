#pragma once
#include "CodeTableWindow.h"

class QVListButton;

// The transport causals: the nature of the transaction from 2022 (list A and list B, whose
// position gives the B digit) and, on the page "N.Tran.A", the one up to 2021. Esplodi and
// Navigatore stay disabled.
class QVWTableCAUTRASP : public CodeTableWindow {
public:
    static constexpr int DefaultBItem = 15;
    QVWTableCAUTRASP();

    QVListButton* List2022() const { return list2022_; }
    QVListButton* ListB() const { return listB_; }
    QVListButton* ListUpTo2021() const { return list2021_; }
    // The B digit of a position of the B list (1 to 18).
    static std::string BDigit(int position);

protected:
    void AddOwnControls() override;
    int AddOwnButtons(float column, float row) override;
    bool StoreOwnFields() override;

private:
    QVListButton* list2022_ = nullptr;
    QVListButton* listB_ = nullptr;
    QVListButton* list2021_ = nullptr;
};
