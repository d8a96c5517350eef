#include "QVWIbanAlignmentImport.h"

#include "IbanAlignmentFiles.h"

#include "admin/QVObjDITTE.h"
#include "appstate/ApplicationState.h"
#include "coretables/QVObjPIACON.h"
#include "db/ErrorSink.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButtonAnnulla.h"
#include "framework/QVButtonEsegui.h"
#include "framework/QVCharRect.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVRadioButton.h"
#include "kit/FileDialog.h"
#include "print/QVPrintJob.h"
#include "receivables/QVObjCLIFOIban.h"
#include "vat/QVObjCFVEN.h"

#include <cstdio>
#include <fstream>

namespace {

constexpr const char* Title = "Allineamento Archivi IBAN";
constexpr const char* LogHeading = "Stampa log allineamento elettronico archivi IBAN";
constexpr const char* LogColumns =
    "Esito- Cliente/Fornitore-------------------------------------------- IBAN---------------------------- "
    "Note----------------------------------------------";

}  // namespace

QVWIbanAlignmentImport::QVWIbanAlignmentImport() : RowFormWindow(QVCharRect(5, 10, 70, 24)) {
    SetWindowCursor(this, 4);
    ApplicationState& state = ApplicationState::Current();
    QVDbase* company = state.CompanyConnection();
    const long width = static_cast<long>(state.CompanyOptions().Number(10801));
    accounts_ = std::make_unique<QVObjPIACON>(company, state.CompanyOptions().Flag(10800),
                                              width > 0 && width <= 10 ? static_cast<int>(width) : 10, "A", false);
    commercialData_ = std::make_unique<QVObjCFVEN>(company);
    company_ = std::make_unique<QVObjDITTE>(state.CommonConnection());
    answer_ = std::make_unique<QVObjCLIFOIban>(company);
    answer_->SetLookupRecords(accounts_.get(), commercialData_.get());
    if (!company_->FindByCode(state.CompanyCode().c_str())) company_->ClearRecord();
    answer_->SetCompany(company_.get());

    new QVGroupFrame(this, QVCharRect(5, 3, 60, 7.4f));
    withoutUpdate_ =
        new QVRadioButton(this, QVCharRect(6, 4, 16, 5), "Elaborazione File SENZA aggiornamento anagrafica", 1);
    withoutUpdate_->SetId(WithoutUpdateId);
    withUpdate_ = new QVRadioButton(this, QVCharRect(6, 6, 21, 7), "Elaborazione File CON aggiornamento anagrafica", 0);
    withUpdate_->SetId(WithUpdateId);
    new QVButtonEsegui(this, QVCharRect(1, 10, 11, 12));
    new QVButtonAnnulla(this, QVCharRect(53, 10, 63, 12));

    ResetForm();
    SetLayoutInProgress(false);
    Show();
    SetWindowCursor(this, 0);
}

QVWIbanAlignmentImport::~QVWIbanAlignmentImport() = default;

void QVWIbanAlignmentImport::ResetForm() {
    QVWindow::ResetForm();
    SetModeText(StandardText(3));
    SetTitle(Title);
}

void QVWIbanAlignmentImport::DoCommand(int id, long argument) {
    switch (id) {
    case WithoutUpdateId:
    case WithUpdateId:
        RadioChosen(id);
        return;
    case CancelCommand:
        Close();
        return;
    case RunCommand:
        Run();
        return;
    default:
        RowFormWindow::DoCommand(id, argument);
    }
}

void QVWIbanAlignmentImport::RadioChosen(int id) {
    QVRadioButton* pressed = id == WithUpdateId ? withUpdate_ : withoutUpdate_;
    QVRadioButton* other = id == WithUpdateId ? withoutUpdate_ : withUpdate_;
    pressed->SetValue(1);
    other->SetValue(0);
}

void QVWIbanAlignmentImport::Run() {
    SetWindowCursor(this, 4);
    const bool correct = ProcessReturnFile();
    SetWindowCursor(this, 0);
    char count[64];
    if (cancelled_) {
        ShowMessage(this, "", "Elaborazione file annullata!", "");
    } else if (!correct) {
        ShowMessage(this, "ERRORE:", "struttura file non corretta!", "Controllare il log.");
    } else if (!answer_->UpdateOption) {
        std::snprintf(count, sizeof count, "Elaborate %i anagrafiche.", answer_->DispositionCount);
        ShowMessage(this, "", "Elaborazione completata!", count);
    } else if (answer_->UpdatedCount < 1) {
        ShowMessage(this, "Aggiornamento completato!", "Nessuna anagrafica aggiornata, ", "controllare il log.");
    } else {
        std::snprintf(count, sizeof count, "Aggiornate %i anagrafiche.", answer_->UpdatedCount);
        ShowMessage(this, "Aggiornamento completato con", "successo!", count);
    }
    if (withUpdate_->GetValue()) Close();
}

bool QVWIbanAlignmentImport::ProcessReturnFile() {
    const std::string log = IbanAlignmentFiles::NewLogName();
    answer_->UpdateOption = withUpdate_->GetValue() != 0;
    cancelled_ = false;
    const std::string folder = IbanAlignmentFiles::InitialFolder();
    std::string chosen;
    if (log.empty()) {
        cancelled_ = true;
        ErrorSink::Post("Nome errato");
        return false;
    }
    if (!FileDialog::Open(this, "Seleziona il file", folder, "", chosen)) {
        cancelled_ = true;
        std::remove(log.c_str());
        return false;
    }
    const std::string path = IbanAlignmentFiles::FullPath(folder, chosen);
    if (!std::ifstream(path).good()) {
        cancelled_ = true;
        std::remove(log.c_str());
        char text[1100];
        std::snprintf(text, sizeof text, "Impossibile aprire il file \"%s\".", chosen.c_str());
        ErrorSink::Post(text);
        return false;
    }
    if (answer_->UpdateOption &&
        !AskConfirmation(this, "E' stata selezionata l'opzione", "che prevede l'aggiornamento delle",
                         "anagrafiche. Procedere?")) {
        cancelled_ = true;
        std::remove(log.c_str());
        return false;
    }
    answer_->UpdateDate = ApplicationState::Current().Today();
    const bool result = answer_->ProcessAlignmentReturn(path, log);
    SetWindowCursor(this, 0);
    if (answer_->OpenLog(log)) PrintLog(path);
    answer_->CloseLog();
    std::remove(log.c_str());
    return result;
}

void QVWIbanAlignmentImport::PrintLog(const std::string& answerPath) {
    if (PrintJob == nullptr) return;
    char subheading[QVPrintJob::LineWidth + 1];
    std::snprintf(subheading, sizeof subheading, "File elaborato: %s", answerPath.c_str());
    PrintJob->SetHeadings(1, LogHeading, subheading, LogColumns);
    PrintJob->SetTitle(LogHeading);
    PrintJob->Start(this, answer_.get(), 1, 0);
}
