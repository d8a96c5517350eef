#include "QVWBankListSummaryBox.h"

#include "BankSummaryText.h"
#include "db/MessageCatalogue.h"
#include "framework/QVButtonOk.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVLabel.h"

namespace {
constexpr long BoxStyle = 2066;
}

QVWBankListSummaryBox::QVWBankListSummaryBox(CWindow* parent, const std::string& listNumber, int itemCount,
                                             double total, bool euro, bool itemKind)
    : QVModalWindow(parent, QVCharRect(10, 1, 52, 13), BankSummaryText::Message(14160), BoxStyle) {
    SetLayoutInProgress(true);
    if (!BankSummaryText::IsBlank(listNumber)) {
        new QVLabel(this, QVCharPoint(2, 2), BankSummaryText::Message(14161));
        new QVLabel(this, QVCharPoint(25, 2), BankSummaryText::ListNumber(listNumber));
    }
    if (itemCount > 0) {
        new QVLabel(this, QVCharPoint(2, 4), BankSummaryText::Message(itemKind ? 14162 : 14164));
        new QVLabel(this, QVCharPoint(25, 4), BankSummaryText::Count(itemCount));
    }
    if (total != 0) {
        new QVLabel(this, QVCharPoint(2, 6), BankSummaryText::Message(14163));
        new QVLabel(this, QVCharPoint(25, 6), BankSummaryText::Amount(total, euro));
    }
    auto* ok = new QVButtonOk(this, QVCharRect(16, 9, 26, 11));
    SetLayoutInProgress(false);
    Show();
    SetFocusedView(ok);
}

void QVWBankListSummaryBox::DoCommand(int id, long) {
    if (id == OkCommand) Close();
}
