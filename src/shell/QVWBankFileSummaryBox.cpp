#include "QVWBankFileSummaryBox.h"

#include "BankSummaryText.h"
#include "Bell.h"
#include "CDesktop.h"
#include "framework/QVButtonNo.h"
#include "framework/QVButtonOk.h"
#include "framework/QVButtonSi.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVLabel.h"

#include <cstdio>

short BankFileSummaryAnswer = 0;

namespace {
constexpr long BoxStyle = 2066;

std::string Folder(const std::string& folder) {
    char text[64];
    std::snprintf(text, sizeof text, "%-50.50s", folder.c_str());
    return text;
}
}

QVWBankFileSummaryBox::QVWBankFileSummaryBox(CWindow* parent, const std::string& listNumber, int itemCount,
                                             double total, const std::string& folder, const std::string& fileName,
                                             bool itemKind, bool euro)
    : QVModalWindow(parent, QVCharRect(4, 1, 77, 17), BankSummaryText::Message(4470), BoxStyle) {
    Bell::Ring();
    BankFileSummaryAnswer = 0;
    SetLayoutInProgress(true);
    new QVLabel(this, QVCharPoint(25, 2), BankSummaryText::Message(4471));
    new QVLabel(this, QVCharPoint(40, 2), BankSummaryText::ListNumber(listNumber));
    new QVLabel(this, QVCharPoint(2, 4), BankSummaryText::Message(4472));
    new QVLabel(this, QVCharPoint(20, 4), BankSummaryText::Amount(total, euro));
    new QVLabel(this, QVCharPoint(40, 4), BankSummaryText::Message(itemKind ? 4478 : 4473));
    new QVLabel(this, QVCharPoint(54, 4), BankSummaryText::Count(itemCount));
    new QVLabel(this, QVCharPoint(2, 6), BankSummaryText::Message(4474));
    new QVLabel(this, QVCharPoint(20, 6), Folder(folder));
    new QVLabel(this, QVCharPoint(2, 8), BankSummaryText::Message(4475));
    new QVLabel(this, QVCharPoint(20, 8), fileName);
    auto* yes = new QVButtonSi(this, QVCharRect(10, 13, 20, 15));
    auto* ok = new QVButtonOk(this, QVCharRect(30, 13, 40, 15));
    auto* no = new QVButtonNo(this, QVCharRect(50, 13, 60, 15));
    for (CView* hidden : {static_cast<CView*>(yes), static_cast<CView*>(no)}) {
        hidden->Disable();
        hidden->Hide();
    }
    SetLayoutInProgress(false);
    Show();
    SetFocusedView(ok);
}

void QVWBankFileSummaryBox::DoCommand(int id, long) {
    if (id != OkCommand && id != YesCommand && id != NoCommand) return;
    BankFileSummaryAnswer = id == YesCommand ? 1 : 0;
    Close();
}

short ShowBankFileSummary(CWindow* window, const std::string& listNumber, int itemCount, double total,
                          const std::string& folder, const std::string& fileName, bool itemKind, bool euro) {
    CDesktop::RunModal(
        new QVWBankFileSummaryBox(window, listNumber, itemCount, total, folder, fileName, itemKind, euro));
    return BankFileSummaryAnswer;
}
