#include "QVWTemplateCopy.h"

#include "CDesktop.h"
#include "framework/FolderServices.h"
#include "framework/QVAppearance.h"
#include "framework/QVButtonOk.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVImage.h"
#include "framework/QVLabel.h"

#include <algorithm>

namespace {
constexpr long DialogStyle = 2066;
// The colour of the notices the dialog gives while and after copying.
constexpr KColor NoticeColour = 0x00C00000;
}

QVWTemplateCopy::QVWTemplateCopy(CWindow* parent, const std::string& targetFolder, int kind)
    : QVModalWindow(parent, QVCharRect(10, 6, 52, 20), "Copia modelli", DialogStyle), kind_(kind),
      target_(targetFolder) {
    SetLayoutInProgress(true);
    new QVGroupFrame(this, QVCharRect(1, 1, 40, 10));
    const int schema = std::clamp(Appearance.GetColorSchema(), 0, 5);
    picture_ = new QVImage(this, QVCharRect(2, 4, 11, 6), FirstPicture + schema);
    new QVLabel(this, QVCharPoint(9, 2), "ATTENZIONE");
    new QVLabel(this, QVCharPoint(9, 4),
                kind_ == ReportTemplates ? "I modelli dei report di stampa" : "I modelli di stampa dei documenti");
    new QVLabel(this, QVCharPoint(9, 5), "devono essere aggiornati.");
    status_ = new QVLabel(this, QVCharPoint(9, 8),
                          Appearance.IsFlat() ? "Premere Conferma per procedere" : "Premere OK per procedere");
    ok_ = new QVButtonOk(this, QVCharRect(16, 11, 26, 13));
    SetLayoutInProgress(false);
    Show();
    SetFocusedView(ok_);
}

void QVWTemplateCopy::DoCommand(int id, long) {
    if (id != OkCommand) return;
    if (done_) {
        Close();
        return;
    }
    status_->SetTextColor(NoticeColour);
    status_->SetText("Copia in corso, attendere...  ");
    RunCopy();
}

void QVWTemplateCopy::RunCopy() {
    const char* subFolder = kind_ == ReportTemplates ? "/Reports" : "/Docums";
    const bool copied = CopyStandardReportTemplates(target_.c_str(), subFolder);
    status_->SetTextColor(NoticeColour);
    status_->SetText(copied ? "Copia eseguita con successo!  " : "Copia NON eseguita            ");
    done_ = true;
    SetFocusedView(ok_);
}

std::string QVWTemplateCopy::StatusText() const { return status_->GetText(); }

int QVWTemplateCopy::PictureId() const { return picture_->GetImageId(); }

void OpenTemplateCopy(CWindow* taskWindow, const std::string& targetFolder, int kind) {
    CDesktop::RunModal(new QVWTemplateCopy(taskWindow, targetFolder, kind));
}
