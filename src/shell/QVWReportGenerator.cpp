#include "QVWReportGenerator.h"

#include "UserReportRunList.h"

#include "admin-apps/QVObjQVRPTGR.h"
#include "admin/QVObjDITTE.h"
#include "admin/QVObjQVAPPCON.h"
#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButtonCancella.h"
#include "framework/QVButtonCerca.h"
#include "framework/QVButtonCercaPlus.h"
#include "framework/QVButtonDisegna.h"
#include "framework/QVButtonFine.h"
#include "framework/QVButtonGuida.h"
#include "framework/QVButtonNuovo.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVButtonStampa.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVLabel.h"
#include "framework/QVLookupButton.h"
#include "framework/QVTextField.h"
#include "framework/ReportCommandText.h"
#include "framework/ReportLinkEntries.h"
#include "ErrorBox.h"

#include <cstdio>

namespace {

constexpr long WindowAttributes = 147;
constexpr long OwnershipOption = 15001;
constexpr int FineId = 20006, NuovoId = 20007, CancellaId = 20008, SalvaId = 20009, StampaId = 20013,
              DisegnaId = 20104;

std::string Trim(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

const char* Text(unsigned short message)
{
    return message ? GetMessageText(message) : nullptr;
}

} // namespace

QVWReportGenerator::QVWReportGenerator(const std::string& privilege, bool administrator)
    : QVWindow(QVCharRect(1, 2, 99, 24), "", WindowAttributes, ProgramWindowType, ProgramMenuBar),
      privilege_(privilege.empty() ? "0" : privilege.substr(0, 1)), administrator_(administrator)
{
    SetWindowCursor(this, 4);
    ApplicationState& state = ApplicationState::Current();
    ownership_ = state.ApplicationOptions().Flag(OwnershipOption);
    store_ = std::make_unique<UserReportStore>(state.CompanyConnection(), state.CommonConnection());
    store_->SetViewer(administrator_, privilege_, state.UserCode(), state.Today(), ownership_);
    AddTab("Generali");
    Build();
    ResetForm();
    AttachPagePanel(0, code_);
    SetLayoutInProgress(false);
    QVObjQVAPPCON counter(state.CommonConnection());
    bool counterFound = counter.FindByCode("90000") && !counter.IsEOF();
    Show();
    SetWindowCursor(this, 0);
    if (!counterFound) {
        ShowMessage(this, Text(NoCounter1), Text(NoCounter2));
        Close();
    }
}

QVWReportGenerator::~QVWReportGenerator() = default;

QVTextField* QVWReportGenerator::AddField(float column, float row, float width, int id, const char* help)
{
    auto* field = new QVTextField(this, QVCharPoint(column, row), width, std::string(static_cast<size_t>(width), 'X'));
    if (id != 0)
        field->SetId(id);
    field->SetHelpText(help);
    AddToPage(0, field);
    return field;
}

void QVWReportGenerator::Build()
{
    AddToPage(0, new QVLabel(this, QVCharPoint(3, 3), GetMessageText(1)));
    code_ = AddField(16, 3, 10, CodeId, "Inserire il codice del report");
    code_->SetSearchObject(&store_->Record());
    AddToPage(0, new QVLookupButton(this, QVCharRect(27, 3, 28, 4), code_, code_, 1, 0));
    AddToPage(0, new QVLabel(this, QVCharPoint(3, 5), "Titolo"));
    title_ = AddField(16, 5, 50, TitleId, "Inserire il titolo del disegno");
    AddToPage(0, new QVLabel(this, QVCharPoint(3, 7), GetMessageText(2)));
    description_ = AddField(16, 7, 50, DescriptionId, "Inserire la descrizione");
    AddToPage(0, new QVLookupButton(this, QVCharRect(67, 7, 68, 8), code_, description_, 0, 1));
    AddToPage(0, new QVLabel(this, QVCharPoint(3, 9), "Desc. breve"));
    short_ = AddField(16, 9, 20, 0, "Inserire la descrizione breve");
    AddToPage(0, new QVLookupButton(this, QVCharRect(37, 9, 38, 10), code_, short_, 2, 1));
    AddToPage(0, new QVLabel(this, QVCharPoint(43, 9), "Tasto accel."));
    accelerator_ = AddField(57, 9, 1, 0, "Inserire il tasto accelleratore");
    if (administrator_) {
        AddToPage(0, new QVLabel(this, QVCharPoint(63, 9), "Priorità"));
        priority_ = AddField(70, 9, 1, 0, "Inserire la priorita'");
        if (!ownership_) {
            priority_->SetText("0");
            priority_->Disable();
        }
    }
    modifiable_ = new QVCheckBox(this, QVCharRect(3, 12, 13, 13), administrator_ ? "Modificabile" : "Nega Modifiche",
                                 administrator_ ? 1 : 0);
    if (!administrator_ && !ownership_)
        modifiable_->Disable();
    AddToPage(0, modifiable_);
    status_ = new QVCheckBox(this, QVCharRect(65, 12, 75, 13), GetMessageText(5), 1);
    AddToPage(0, status_);
    disegna_ = new QVButtonDisegna(this, QVCharRect(1.8f, 18, 11.8f, 20));
    disegna_->Disable();
    AddToPage(0, disegna_);
    salva_ = new QVButtonSalva(this, QVCharRect(12.3f, 18, 22.3f, 20));
    AddToPage(0, salva_);
    AddToPage(0, new QVButtonNuovo(this, QVCharRect(22.8f, 18, 32.8f, 20)));
    cancella_ = new QVButtonCancella(this, QVCharRect(33.3f, 18, 43.3f, 20));
    cancella_->Disable();
    AddToPage(0, cancella_);
    AddToPage(0, new QVButtonCercaPlus(this, QVCharRect(43.8f, 18, 53.8f, 20)));
    AddToPage(0, new QVButtonCerca(this, QVCharRect(54.3f, 18, 64.3f, 20)));
    stampa_ = new QVButtonStampa(this, QVCharRect(64.8f, 18, 74.8f, 20));
    stampa_->Disable();
    AddToPage(0, stampa_);
    AddToPage(0, new QVButtonGuida(this, QVCharRect(75.3f, 18, 85.3f, 20)));
    AddToPage(0, new QVButtonFine(this, QVCharRect(85.8f, 18, 95.8f, 20)));
}

void QVWReportGenerator::Enable(QVButton* button, bool on)
{
    if (on)
        button->Enable();
    else if (button->IsEnabled())
        button->Disable();
}

void QVWReportGenerator::ResetForm()
{
    QVWindow::ResetForm();
    Enable(cancella_, false);
    Enable(salva_, false);
    store_->Reset();
    SetModeText(GetMessageText(3));
    SetTitle(titleText_ + "Nuovo");
    for (QVTextField* field : {code_, description_, short_, accelerator_})
        field->SetText("");
    modifiable_->SetValue(administrator_ ? 1 : 0);
    lastCode_.clear();
    title_->SetText(" ");
    title_->Enable();
    if (administrator_ && priority_)
        priority_->SetText("0");
}

void QVWReportGenerator::Refuse(QVTextField* field, unsigned short message1, unsigned short message2)
{
    ShowMessage(this, Text(message1), Text(message2));
    Enable(salva_, false);
    Enable(cancella_, false);
    SetCurrentField(field);
}

void QVWReportGenerator::LeaveCode(long argument)
{
    std::string code = code_->GetText();
    if (argument == -1 || code == lastCode_)
        return;
    lastCode_ = code;
    SetWindowCursor(this, 4);
    if (store_->Load(code)) {
        QVObjQVRPTGR& r = store_->Record();
        description_->SetText(Trim(r.DESCRIZION));
        title_->SetText(Trim(r.TITOLO));
        title_->Disable();
        short_->SetText(Trim(r.DES_BREVE));
        if (administrator_ && priority_)
            priority_->SetText(r.PRIORITA);
        accelerator_->SetText(r.CAR_ACCEL);
        status_->SetValue(r.STATO[0] == 'S' ? 1 : 0);
        modifiable_->SetValue((administrator_ ? r.MODIF_SN[0] : r.NEGAMOD_SN[0]) == 'S' ? 1 : 0);
        Enable(stampa_, true);
        SetModeText(GetMessageText(4));
        SetTitle(titleText_ + Trim(r.CODICE));
        Enable(cancella_, true);
    } else {
        SetModeText(GetMessageText(3));
        SetTitle(titleText_ + "Nuovo");
        Enable(cancella_, false);
        Enable(stampa_, false);
        Enable(disegna_, true);
        Enable(salva_, false);
    }
    if (Trim(code).empty()) {
        Enable(salva_, false);
    } else {
        Enable(salva_, true);
        Enable(disegna_, true);
        if (!administrator_ && store_->Loaded() && !store_->MayChange()) {
            Enable(salva_, false);
            Enable(disegna_, false);
            Enable(cancella_, false);
        }
    }
    SetWindowCursor(this, 0);
}

bool QVWReportGenerator::LeaveTitle(long argument)
{
    std::string title = title_->GetText();
    if (Trim(title).empty()) {
        Refuse(title_, EnterTitle);
        return false;
    }
    if (argument != -1 && !store_->Loaded())
        description_->SetText(title);
    if (!UserReportStore::TitleAccepted(title)) {
        ShowMessage(this, Text(BadTitle1), Text(BadTitle2));
        SetCurrentField(title_);
        return false;
    }
    return true;
}

UserReportStore::Form QVWReportGenerator::FormValues() const
{
    UserReportStore::Form form;
    form.code = code_->GetText();
    form.title = title_->GetText();
    form.description = description_->GetText();
    form.shortDescription = short_->GetText();
    form.accelerator = accelerator_->GetText();
    form.priority = priority_ ? priority_->GetText() : std::string();
    form.active = status_->GetValue() != 0;
    form.check = modifiable_->GetValue() != 0;
    return form;
}

void QVWReportGenerator::Save(long argument)
{
    if (Trim(code_->GetText()).empty()) {
        Refuse(code_, EnterCode);
        return;
    }
    if (code_->GetText() != lastCode_)
        LeaveCode(-999);
    SetWindowCursor(this, 4);
    if (argument != AfterDesign && !CheckAllFields()) {
        SetWindowCursor(this, 0);
        return;
    }
    switch (store_->Save(FormValues())) {
    case UserReportStore::Saved:
        ResetForm();
        SetCurrentField(code_);
        break;
    case UserReportStore::NoIdentifier:
        Refuse(code_, NoIdentifier);
        break;
    case UserReportStore::NotAllowed:
        Refuse(code_, NotOwner1, NotOwner2);
        break;
    case UserReportStore::BadTitle:
        ShowMessage(this, Text(BadTitle1), Text(BadTitle2));
        SetCurrentField(title_);
        break;
    default:
        break;  // the database layer has shown its message; the form stays as typed
    }
    SetWindowCursor(this, 0);
}

void QVWReportGenerator::Design()
{
    if (Trim(code_->GetText()).empty()) {
        Refuse(code_, EnterCode);
        return;
    }
    SetWindowCursor(this, 4);
    int answer = 0;
    // A designed layout is saved at once under the identifier reserved for it.
    UserReportStore::Result result = store_->Design(FormValues(), answer);
    if (result == UserReportStore::NoIdentifier) {
        Refuse(code_, NoIdentifier);
    } else if (result == UserReportStore::NotAllowed) {
        Refuse(code_, NotOwner1, NotOwner2);
    } else if (answer != 0 && answer != -3) {
        ErrorBox::Show(GetMessageText(DesignProblem));
    } else if (answer == 0) {
        ResetForm();
        SetCurrentField(code_);
    }
    SetWindowCursor(this, 0);
}

void QVWReportGenerator::Delete()
{
    if (!administrator_ && store_->Loaded() && !store_->MayChange()) {
        Refuse(code_, NotOwner1, NotOwner2);
        Enable(disegna_, false);
        return;
    }
    if (!store_->Loaded())
        return;
    if (!AskConfirmation(this, GetMessageText(7)))
        return;
    SetWindowCursor(this, 4);
    QVObjDITTE company(ApplicationState::Current().CommonConnection());
    bool folderBlank = true;
    if (company.FindByCode(ApplicationState::Current().CompanyCode().c_str()) && !company.IsEOF())
        folderBlank = Trim(company.RPTUSRPATH).empty();
    bool layoutDeleted = false;
    if (store_->Delete(folderBlank, layoutDeleted) == UserReportStore::Saved)
        ShowMessage(this, " ", Text(layoutDeleted ? Deleted : NotDeleted));
    ResetForm();
    SetCurrentField(code_);
    SetWindowCursor(this, 0);
}

void QVWReportGenerator::Print()
{
    SetWindowCursor(this, 4);
    int command = UserReportRunList::PrintCommand();
    std::string text = ReportCommandText::Build(store_->Record().REPORTID, title_->GetText());
    int answer = KORMARPTLNKExecute(command, text.c_str(), command == 400 ? NativeTaskWindow() : nullptr);
    if (answer != 0 && answer != -3)
        ErrorBox::Show(GetMessageText(PrintProblem));
    SetWindowCursor(this, 0);
}

void QVWReportGenerator::DoCommand(int id, long argument)
{
    switch (id) {
    case CodeId:
        LeaveCode(argument);
        return;
    case DescriptionId:
        if (Trim(description_->GetText()).empty())
            Refuse(description_, EnterDescription);
        return;
    case TitleId:
        LeaveTitle(argument);
        return;
    case FineId:
        if (IsModified() && !AskConfirmation(this, GetMessageText(6)))
            return;
        Close();
        return;
    case NuovoId:
        if (IsModified() && !AskConfirmation(this, GetMessageText(6)))
            return;
        ResetForm();
        SetCurrentField(code_);
        return;
    case CancellaId:
        Delete();
        return;
    case SalvaId:
        Save(argument);
        return;
    case StampaId:
        Print();
        return;
    case DisegnaId:
        Design();
        return;
    default:
        QVWindow::DoCommand(id, argument);
    }
}
