#include "QVWPrintOptions.h"

#include "PrintWindowMessages.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButtonOk.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVLabel.h"
#include "framework/QVNumberField.h"
#include "framework/QVRadioButton.h"
#include "kit/CDesktop.h"
#include "print/QVPrintJob.h"

#include <cmath>
#include <string>

namespace {
constexpr long DialogAttributes = 0x812;
constexpr int AllPagesId = 10001;
constexpr int RangeId = 10002;
constexpr int OkId = 20001;
}  // namespace

QVWPrintOptions::QVWPrintOptions(CWindow* parent, QVPrintJob& job)
    : QVModalWindow(parent, QVCharRect(10, 6, 60, 16), PrintWindowMessages::Text(PrintWindowMessages::OptionsTitle),
                    DialogAttributes),
      job_(job) {
    SetLayoutInProgress(true);
    allPages_ = new QVRadioButton(this, QVCharRect(3, 1, 20, 2), PrintWindowMessages::Text(PrintWindowMessages::AllPages), 1);
    allPages_->SetId(AllPagesId);
    range_ = new QVRadioButton(this, QVCharRect(3, 2, 20, 3), PrintWindowMessages::Text(PrintWindowMessages::PageRange), 0);
    range_->SetId(RangeId);
    new QVLabel(this, QVCharPoint(15, 1), PrintWindowMessages::Text(PrintWindowMessages::FromPage));
    fromPage_ = new QVNumberField(this, QVCharPoint(25, 1), 6, 5, 0);
    fromPage_->SetNumber(1);
    fromPage_->Disable();
    new QVLabel(this, QVCharPoint(15, 3), PrintWindowMessages::Text(PrintWindowMessages::ToPage));
    toPage_ = new QVNumberField(this, QVCharPoint(25, 3), 6, 5, 0);
    toPage_->SetNumber(1);
    toPage_->Disable();
    new QVLabel(this, QVCharPoint(30, 7), PrintWindowMessages::Text(PrintWindowMessages::Copies));
    copies_ = new QVNumberField(this, QVCharPoint(42, 7), 3, 2, 0);
    copies_->SetNumber(static_cast<double>(job_.copies));
    auto* ok = new QVButtonOk(this, QVCharRect(3, 7, 13, 9));
    SetLayoutInProgress(false);
    Show();
    SetFocusedView(ok);
}

void QVWPrintOptions::Run(CWindow* parent, QVPrintJob& job) {
    auto* dialog = new QVWPrintOptions(parent, job);
    CDesktop::RunModal(dialog);
}

void QVWPrintOptions::ChooseAllPages() {
    range_->SetValue(0);
    fromPage_->Disable();
    toPage_->Disable();
    allPages_->SetValue(1);
}

void QVWPrintOptions::ChooseRange() {
    allPages_->SetValue(0);
    fromPage_->Enable();
    toPage_->Enable();
    range_->SetValue(1);
    SetFocusedView(fromPage_);
    fromPage_->SetSelection(0, static_cast<int>(fromPage_->GetText().size()));
}

void QVWPrintOptions::Confirm() {
    if (allPages_->GetValue()) {
        job_.firstPage = 0;
        job_.lastPage = QVPrintJob::AllPages;
    } else {
        const double from = std::trunc(fromPage_->GetNumber());
        const double to = std::trunc(toPage_->GetNumber());
        if (from > to) {
            ShowMessage(this, PrintWindowMessages::Text(PrintWindowMessages::RangeReversed).c_str(),
                        PrintWindowMessages::Text(PrintWindowMessages::RangeReversedHint).c_str());
            SetFocusedView(fromPage_);
            return;
        }
        job_.firstPage = static_cast<long>(from);
        job_.lastPage = static_cast<long>(to);
    }
    job_.copies = static_cast<long>(std::trunc(copies_->GetNumber()));
    Close();
}

void QVWPrintOptions::DoCommand(int id, long argument) {
    switch (id) {
    case AllPagesId: ChooseAllPages(); return;
    case RangeId: ChooseRange(); return;
    case OkId: Confirm(); return;
    default: QVModalWindow::DoCommand(id, argument); return;
    }
}
