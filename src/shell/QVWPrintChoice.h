#pragma once
#include "framework/QVModalWindow.h"

#include <string>

class PrintChoiceOwner;
class QVRadioButton;

// The small dialog that asks which of two forms of a print the user wants, hands the choice to the
// window that opened it and runs that window's print. Mode 0 serves the first owner (the
// reclassified balance sheet), mode 1 the second (the classification links).
class QVWPrintChoice : public QVModalWindow {
public:
    static constexpr int FirstOptionCommand = 15001;
    static constexpr int SecondOptionCommand = 15002;
    static constexpr int PrintCommand = 20013;
    static constexpr int CancelCommand = 20005;

    QVWPrintChoice(CWindow* parent, PrintChoiceOwner* firstOwner, PrintChoiceOwner* secondOwner,
                   const std::string& title, int mode);

    void DoCommand(int id, long argument) override;

    // The options (null in a mode without options).
    QVRadioButton* FirstOption() const { return options_[0]; }
    QVRadioButton* SecondOption() const { return options_[1]; }

private:
    // The option chosen on, the other off.
    void Choose(int option);
    void Print();

    PrintChoiceOwner* firstOwner_;
    PrintChoiceOwner* secondOwner_;
    int mode_;
    QVRadioButton* options_[2] = {nullptr, nullptr};
};
