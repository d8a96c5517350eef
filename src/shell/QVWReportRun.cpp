#include "QVWReportRun.h"

#include "UserReportRunList.h"

#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButtonCancella.h"
#include "framework/QVButtonCerca.h"
#include "framework/QVButtonCercaPlus.h"
#include "framework/QVButtonDisegna.h"
#include "framework/QVButtonFine.h"
#include "framework/QVButtonGuida.h"
#include "framework/QVButtonStampa.h"
#include "framework/QVCharRect.h"
#include "framework/QVColumnList.h"

namespace {

constexpr long WindowAttributes = 147;
constexpr int StampaId = 20013;
constexpr int DisegnaId = 20104;
constexpr int FineId = 20006;

} // namespace

QVWReportRun::QVWReportRun(const std::string& privilege)
    : QVWindow(QVCharRect(0, 2, 79, 19), "", WindowAttributes, ProgramWindowType, ProgramMenuBar),
      titleText_("Stampa Report: "), privilege_(privilege.empty() ? "0" : privilege.substr(0, 1))
{
    SetWindowCursor(this, 4);
    AddTab("Generali");
    std::vector<std::string> rows =
        UserReportRunList::Build(ApplicationState::Current().CompanyConnection(), privilege_);
    list_ = new QVColumnList(this, QVCharRect(1, 2.5f, 74, 11.5f), rows, true);
    list_->SetId(ListId);
    list_->SetDoubleClickCommand(ListId);
    list_->SetAlternateShading(1);
    list_->SetHeaderText(UserReportRunList::Header);
    AddToPage(0, list_);
    AddToPage(0, new QVButtonDisegna(this, QVCharRect(1, 13, 11, 15)));
    AddToPage(0, new QVButtonStampa(this, QVCharRect(12, 13, 22, 15)));
    cancella_ = new QVButtonCancella(this, QVCharRect(23, 13, 33, 15));
    AddToPage(0, cancella_);
    auto* searchPlus = new QVButtonCercaPlus(this, QVCharRect(34, 13, 44, 15));
    searchPlus->Disable();
    AddToPage(0, searchPlus);
    auto* search = new QVButtonCerca(this, QVCharRect(45, 13, 55, 15));
    search->Disable();
    AddToPage(0, search);
    AddToPage(0, new QVButtonGuida(this, QVCharRect(56, 13, 66, 15)));
    AddToPage(0, new QVButtonFine(this, QVCharRect(67, 13, 77, 15)));
    ResetForm();
    AttachPagePanel(0, list_);
    SetLayoutInProgress(false);
    Show();
    SetWindowCursor(this, 0);
}

QVWReportRun::~QVWReportRun() = default;

void QVWReportRun::ResetForm()
{
    QVWindow::ResetForm();
    cancella_->Disable();
    SetTitle(titleText_);
}

bool QVWReportRun::Selected(std::string& row)
{
    if (list_->GetSelection() < 0) {
        ShowMessage(this, GetMessageText(SelectReport));
        return false;
    }
    row = list_->GetSelectedText();
    return true;
}

void QVWReportRun::DoCommand(int id, long argument)
{
    std::string row;
    switch (id) {
    case ListId:
    case StampaId:
        if (!Selected(row))
            return;
        SetWindowCursor(this, 4);
        UserReportRunList::Run(row, UserReportRunList::PrintCommand(), NativeTaskWindow());
        SetWindowCursor(this, 0);
        return;
    case DisegnaId:
        if (!Selected(row))
            return;
        if (!UserReportRunList::Modifiable(row)) {
            ShowMessage(this, GetMessageText(NotModifiable));
            return;
        }
        SetWindowCursor(this, 4);
        UserReportRunList::Run(row, UserReportRunList::DesignCommand, nullptr);
        SetWindowCursor(this, 0);
        return;
    case FineId:
        Close();
        return;
    default:
        QVWindow::DoCommand(id, argument);
    }
}
