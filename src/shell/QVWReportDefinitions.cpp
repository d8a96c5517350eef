#include "QVWReportDefinitions.h"

#include "ReportRegistry.h"
#include "UserReportComponent.h"

#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/TransactionScope.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButtonCancella.h"
#include "framework/QVButtonCerca.h"
#include "framework/QVButtonCercaPlus.h"
#include "framework/QVButtonEsegui.h"
#include "framework/QVButtonEsplodi.h"
#include "framework/QVButtonFine.h"
#include "framework/QVButtonGuida.h"
#include "framework/QVButtonNuovo.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVLabel.h"
#include "framework/QVLookupButton.h"
#include "framework/QVTextField.h"
#include "tables/QVObjQVREPORT.h"

#include <cstdio>

namespace {

constexpr long WindowAttributes = 0x93;
constexpr int FineId = 20006, NuovoId = 20007, CancellaId = 20008, SalvaId = 20009, EsplodiId = 20027,
              EseguiId = 20054;

const char* Text(unsigned short message)
{
    return GetMessageText(message);
}

std::string Trim(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void Switch(CView* view, bool on)
{
    if (on)
        view->Enable();
    else if (view->IsEnabled())
        view->Disable();
}

} // namespace

QVWReportDefinitions::QVWReportDefinitions()
    : QVWindow(QVCharRect(0, 2, 79, 19), "", WindowAttributes, ProgramWindowType, ProgramMenuBar),
      record_(std::make_unique<QVObjQVREPORT>(ApplicationState::Current().CompanyConnection())),
      titleText_(Text(47100))
{
    SetWindowCursor(this, 4);
    record_->SetReportFolder(true, ReportRegistry::Folder().c_str());
    AddTab(Text(30401));
    AddToPage(0, new QVLabel(this, QVCharPoint(3, 3), Text(47101)));
    code_ = new QVTextField(this, QVCharPoint(23, 3), 10, "XXXXXXXXXXXX");
    code_->SetId(CodeId);
    code_->SetHelpText(Text(47113));
    code_->SetSearchObject(record_.get());
    AddToPage(0, code_);
    AddToPage(0, new QVLookupButton(this, QVCharRect(34, 3, 35, 4), code_, code_, 1, 0));
    AddToPage(0, new QVLabel(this, QVCharPoint(3, 5), Text(2)));
    description_ = new QVTextField(this, QVCharPoint(23, 5), 50, std::string(40, 'X'));
    description_->SetHelpText(Text(47114));
    AddToPage(0, description_);
    AddToPage(0, new QVLookupButton(this, QVCharRect(74, 5, 75, 6), code_, description_, 0, 1));
    active_ = new QVCheckBox(this, QVCharRect(3, 9, 11, 10), Text(5), 1);
    AddToPage(0, active_);
    esplodi_ = new QVButtonEsplodi(this, QVCharRect(64, 7, 74, 9));
    esegui_ = new QVButtonEsegui(this, QVCharRect(64, 9, 74, 11));
    salva_ = new QVButtonSalva(this, QVCharRect(1, 13, 11, 15));
    cancella_ = new QVButtonCancella(this, QVCharRect(23, 13, 33, 15));
    AddToPage(0, esplodi_);
    AddToPage(0, esegui_);
    AddToPage(0, salva_);
    AddToPage(0, new QVButtonNuovo(this, QVCharRect(12, 13, 22, 15)));
    AddToPage(0, cancella_);
    AddToPage(0, new QVButtonCercaPlus(this, QVCharRect(34, 13, 44, 15)));
    AddToPage(0, new QVButtonCerca(this, QVCharRect(45, 13, 55, 15)));
    AddToPage(0, new QVButtonGuida(this, QVCharRect(56, 13, 66, 15)));
    AddToPage(0, new QVButtonFine(this, QVCharRect(67, 13, 77, 15)));
    ResetForm();
    AttachPagePanel(0, code_);
    SetLayoutInProgress(false);
    Show();
    SetWindowCursor(this, 0);
}

QVWReportDefinitions::~QVWReportDefinitions() = default;

void QVWReportDefinitions::ResetForm()
{
    QVWindow::ResetForm();
    for (QVButton* button : {cancella_, salva_, esplodi_, esegui_})
        Switch(button, false);
    existing_ = false;
    layoutPresent_ = false;
    SetModeText(Text(3));
    SetTitle(titleText_ + Text(47112));
    if (record_->IsLocked())
        record_->Unlock();
    record_->ClearRecord();
    record_->SetReportFolder(true, ReportRegistry::Folder().c_str());
    code_->SetText("");
    description_->SetText("");
    active_->SetValue(1);
}

void QVWReportDefinitions::Load(long argument)
{
    if (argument == -1)
        return;
    SetWindowCursor(this, 4);
    if (!record_->FindByCode(code_->GetText().c_str()) || record_->IsEOF()) {
        existing_ = layoutPresent_ = false;
        SetModeText(Text(3));
        Switch(salva_, true);
        Switch(cancella_, true);
        Switch(esplodi_, false);
        Switch(esegui_, false);
        SetWindowCursor(this, 0);
        return;
    }
    record_->Lock();
    existing_ = true;
    description_->SetText(Trim(record_->DESCRIZION));
    active_->SetValue(record_->STATO[0] == 'S' ? 1 : 0);
    const bool changeable = record_->FLAG1[0] != 'N';
    for (QVButton* button : {salva_, cancella_, esplodi_})
        Switch(button, changeable);
    if (!ReportRegistry::LayoutExists(record_->FILE1)) {
        SetWindowCursor(this, 0);
        ShowMessage(this, Text(47105), Text(47106), Text(47107));
        Switch(esegui_, false);
        Switch(esplodi_, false);
        layoutPresent_ = false;
        return;
    }
    Switch(esegui_, true);
    layoutPresent_ = true;
    SetModeText(Text(4));
    SetWindowCursor(this, 0);
}

void QVWReportDefinitions::TemplateMissing()
{
    ShowMessage(this, Text(ReportRegistry::TemplateMissing1), Text(ReportRegistry::TemplateMissing2),
                Text(ReportRegistry::TemplateMissing3));
}

void QVWReportDefinitions::Save()
{
    if (Trim(code_->GetText()).empty()) {
        ShowMessage(this, " ", Text(47111));
        for (QVButton* button : {salva_, cancella_, esplodi_})
            Switch(button, false);
        SetCurrentField(code_);
        return;
    }
    if (!CheckAllFields())
        return;
    if (existing_ && record_->FLAG1[0] == 'N')
        return;
    SetWindowCursor(this, 4);
    ApplicationState& state = ApplicationState::Current();
    if (!existing_) {
        if (!ReportRegistry::EmptyLayoutExists()) {
            SetWindowCursor(this, 0);
            TemplateMissing();
            return;
        }
        unsigned short message = 0;
        std::string name = ReportRegistry::NewFileName(state.CommonConnection(), message);
        if (name.empty()) {
            SetWindowCursor(this, 0);
            if (message)
                ShowMessage(this, Text(message));
            return;
        }
        if (!ReportRegistry::CreateLayout(name)) {
            SetWindowCursor(this, 0);
            ShowMessage(this, Text(47123), Text(47124), Text(ReportRegistry::TemplateMissing3));
            return;
        }
        std::snprintf(record_->FILE1, sizeof record_->FILE1, "%s", name.c_str());
    }
    std::snprintf(record_->CODICE, sizeof record_->CODICE, "%s", code_->GetText().c_str());
    std::snprintf(record_->DESCRIZION, sizeof record_->DESCRIZION, "%s", description_->GetText().c_str());
    std::snprintf(record_->STATO, sizeof record_->STATO, "%s", active_->GetValue() ? "S" : "N");
    std::snprintf(record_->FLAG1, sizeof record_->FLAG1, "S");
    std::snprintf(record_->UTENTE, sizeof record_->UTENTE, "%s", state.UserCode().c_str());
    std::snprintf(record_->ULT_AGG, sizeof record_->ULT_AGG, "%s", state.Today().c_str());
    TransactionScope scope(record_->GetConnection());
    bool written = existing_ ? record_->Update(false) : record_->Append(false);
    if (!written || !scope.Commit()) {
        scope.Rollback();
        // A layout made for a row that was not written goes again.
        if (!existing_)
            ReportRegistry::DeleteLayout(record_->FILE1);
        SetWindowCursor(this, 0);
        return;
    }
    if (existing_)
        record_->Unlock();
    ResetForm();
    SetCurrentField(code_);
    SetWindowCursor(this, 0);
}

void QVWReportDefinitions::Delete()
{
    if (!existing_ || record_->FLAG1[0] == 'N')
        return;
    if (!AskConfirmation(this, Text(7)))
        return;
    SetWindowCursor(this, 4);
    ReportRegistry::DeleteLayout(record_->FILE1);
    ResetForm();
    SetCurrentField(code_);
    SetWindowCursor(this, 0);
}

void QVWReportDefinitions::Edit()
{
    if (!existing_) {
        if (!ReportRegistry::EmptyLayoutExists())
            TemplateMissing();
        return;
    }
    if (record_->FLAG1[0] == 'N')
        return;
    UserReportComponent::Instance().DesignLayout(ReportRegistry::LayoutPath(record_->FILE1));
}

void QVWReportDefinitions::ShowReport()
{
    if (existing_ && layoutPresent_)
        UserReportComponent::Instance().ShowLayout(ReportRegistry::LayoutPath(record_->FILE1), NativeTaskWindow());
}

void QVWReportDefinitions::DoCommand(int id, long argument)
{
    switch (id) {
    case CodeId:
        Load(argument);
        return;
    case FineId:
        if (IsModified() && !AskConfirmation(this, Text(6)))
            return;
        Close();
        return;
    case NuovoId:
        if (IsModified() && !AskConfirmation(this, Text(6)))
            return;
        ResetForm();
        SetCurrentField(code_);
        return;
    case CancellaId:
        Delete();
        return;
    case SalvaId:
        Save();
        return;
    case EsplodiId:
        Edit();
        return;
    case EseguiId:
        ShowReport();
        return;
    default:
        QVWindow::DoCommand(id, argument);
    }
}
