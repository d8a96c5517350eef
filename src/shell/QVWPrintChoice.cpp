#include "QVWPrintChoice.h"

#include "PrintChoiceOwner.h"
#include "db/MessageCatalogue.h"
#include "framework/QVButtonAnnulla.h"
#include "framework/QVButtonStampa.h"
#include "framework/QVCharRect.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVRadioButton.h"

namespace {
constexpr long DialogStyle = 2066;

struct OptionLayout {
    float right;
    int message;
};
// Per mode, the right edge and caption of the two options.
constexpr OptionLayout Options[2][2] = {{{30, 21200}, {21, 21201}}, {{11, 21202}, {12, 21203}}};

std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }
}

QVWPrintChoice::QVWPrintChoice(CWindow* parent, PrintChoiceOwner* firstOwner, PrintChoiceOwner* secondOwner,
                               const std::string& title, int mode)
    : QVModalWindow(parent, QVCharRect(15, 6, 48, 19), title, DialogStyle), firstOwner_(firstOwner),
      secondOwner_(secondOwner), mode_(mode) {
    SetLayoutInProgress(true);
    new QVGroupFrame(this, QVCharRect(1, 2, 32, 7));
    if (mode_ == 0 || mode_ == 1) {
        for (int option = 0; option < 2; ++option) {
            const OptionLayout& layout = Options[mode_][option];
            const float top = option == 0 ? 3 : 5;
            options_[option] = new QVRadioButton(this, QVCharRect(2, top, layout.right, top + 1), Text(layout.message),
                                                 option == 0 ? 1 : 0);
            options_[option]->SetId(option == 0 ? FirstOptionCommand : SecondOptionCommand);
        }
    }
    auto* print = new QVButtonStampa(this, QVCharRect(1, 10, 11, 12));
    new QVButtonAnnulla(this, QVCharRect(22, 10, 32, 12));
    SetLayoutInProgress(false);
    Show();
    SetFocusedView(print);
}

void QVWPrintChoice::Choose(int option) {
    if (!options_[option]) return;
    if (!options_[option]->GetValue()) options_[option]->SetValue(1);
    if (options_[1 - option]->GetValue()) options_[1 - option]->SetValue(0);
}

void QVWPrintChoice::Print() {
    PrintChoiceOwner* owner = mode_ == 0 ? firstOwner_ : mode_ == 1 ? secondOwner_ : nullptr;
    if (owner && options_[0]) {
        owner->SetPrintChoice(options_[0]->GetValue() ? 1 : 0);
        owner->RunPrint();
    }
}

void QVWPrintChoice::DoCommand(int id, long) {
    switch (id) {
    case FirstOptionCommand: Choose(0); return;
    case SecondOptionCommand: Choose(1); return;
    case CancelCommand: Close(); return;
    case PrintCommand:
        Print();
        Close();
        return;
    default: return;
    }
}
