#include "QVWNotes.h"

#include "admin/TextFunctions.h"
#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/SqlCondition.h"
#include "db/TransactionScope.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButtonAggiungi.h"
#include "framework/QVButtonCancella.h"
#include "framework/QVButtonCerca.h"
#include "framework/QVButtonCercaPlus.h"
#include "framework/QVButtonFine.h"
#include "framework/QVButtonGuida.h"
#include "framework/QVButtonNuovo.h"
#include "framework/QVButtonRimuovi.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVColumnList.h"
#include "framework/QVDateField.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVLabel.h"
#include "framework/QVListButton.h"
#include "framework/QVLookupButton.h"
#include "framework/QVTextField.h"
#include "kit/Bell.h"
#include "tables/QVObjLINGUE.h"
#include "tables/QVObjNOTE.h"
#include "tables/QVObjTABNOTE.h"
#include "warehouse/QVObjCount.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr long WindowAttributes = 0x93;
constexpr int FineId = 20006, NuovoId = 20007, CancellaId = 20008, SalvaId = 20009;
constexpr int MaxWidth = 50, LanguageCodeAt = 22;
constexpr const char* Header = "Nota------------------------------------ T.Dato---- T.Numero------------- T.Data----";

const char* Text(unsigned short message)
{
    return GetMessageText(message);
}

bool Blank(const std::string& text)
{
    return text.find_first_not_of(' ') == std::string::npos;
}

// The characters from a position, padded with blanks to the length.
std::string Slice(const std::string& text, size_t from, size_t length)
{
    std::string part = from < text.size() ? text.substr(from, length) : std::string();
    part.resize(length, ' ');
    return part;
}

void Switch(CView* view, bool on)
{
    if (on)
        view->Enable();
    else if (view->IsEnabled())
        view->Disable();
}

void Put(char* column, size_t size, const std::string& value)
{
    const size_t length = value.copy(column, size - 1);
    column[length] = '\0';
}

// The code as the notes store it, right-aligned in five characters, as the articles name it too:
// every statement uses this form, so that a note saved under a short code is found again.
std::string StoredCode(const std::string& typed)
{
    char code[8];
    std::snprintf(code, sizeof code, "%5.5s", typed.c_str());
    return code;
}

// A stored date (YYYYMMDD) as the list shows it, DD/MM/YYYY or the empty date.
std::string ShownDate(const char* stored)
{
    if (Blank(stored))
        return "  /  /    ";
    const std::string date = Slice(stored, 0, 8);
    return date.substr(6, 2) + "/" + date.substr(4, 2) + "/" + date.substr(0, 4);
}

std::string StoredDate(const std::string& shown)
{
    return Slice(shown, 6, 4) + Slice(shown, 3, 2) + Slice(shown, 0, 2);
}

// The first 40 characters, a blank and the end of the text counting alike.
bool SameLine(const std::string& a, const std::string& b)
{
    return TrimmedRight(Slice(a, 0, 40)) == TrimmedRight(Slice(b, 0, 40));
}

} // namespace

QVWNotes::QVWNotes(long width)
    : QVWindow(QVCharRect(3, 2, 100, 35), "", WindowAttributes, ProgramWindowType, ProgramMenuBar),
      width_(width < 1 ? 1 : (width > MaxWidth ? MaxWidth : width)),
      title_(Text(13850)),
      notes_(std::make_unique<QVObjTABNOTE>(ApplicationState::Current().CompanyConnection()))
{
    SetWindowCursor(this, 4);
    char year[8] = "";
    if (ApplicationState::Current().Year() > 0)
        std::snprintf(year, sizeof year, "%04d", ApplicationState::Current().Year());
    documentNotes_ = std::make_unique<QVObjNOTE>(ApplicationState::Current().CompanyConnection(), year);
    const float n = static_cast<float>(width_);
    AddTab(Text(13851));
    new QVLabel(this, QVCharPoint(2, 1.5f), Text(9341));
    new QVGroupFrame(this, QVCharRect(2, 2.5f, 95, 21));
    rows_ = new QVColumnList(this, QVCharRect(3, 4, 94, 20), {}, false);
    rows_->SetId(ListId);
    rows_->SetDoubleClickCommand(ListDoubleClickId);
    rows_->SetHeaderText(Header);
    new QVLabel(this, QVCharPoint(4, 22), Text(9342));
    code_ = new QVTextField(this, QVCharPoint(10, 22), 5, "XXXXX");
    code_->SetId(CodeId);
    code_->SetSearchObject(notes_.get());
    AddToPage(0, code_);
    AddToPage(0, new QVLookupButton(this, QVCharRect(16, 22, 17, 23), code_, code_, 0, 0));
    note_ = new QVTextField(this, QVCharPoint(20, 22), n, std::string(width_, 'X'));
    AddToPage(0, note_);
    AddToPage(0, new QVLabel(this, QVCharPoint(n + 22, 22), Text(5695)));
    languages_ = new QVListButton(this, QVCharRect(n + 29, 22, n + 54, 30), {Text(5696)}, 0);
    languages_->SetId(LanguageId);
    AddToPage(0, languages_);
    FillLanguages();
    new QVLabel(this, QVCharPoint(4, 24), "T.Dato");
    dataType_ = new QVTextField(this, QVCharPoint(12, 24), 10, "XXXXXXXXXX");
    dataType_->SetId(DataTypeId);
    new QVLabel(this, QVCharPoint(24, 24), "R.Numero");
    referenceNumber_ = new QVTextField(this, QVCharPoint(33, 24), 21, std::string(21, '#'));
    referenceNumber_->SetId(ReferenceNumberId);
    new QVLabel(this, QVCharPoint(56, 24), "R.Data");
    referenceDate_ = new QVDateField(this, QVCharPoint(64, 24), 10, true);
    referenceDate_->SetId(ReferenceDateId);
    active_ = new QVCheckBox(this, QVCharRect(3, 26, 12, 27), Text(5), 1);
    AddToPage(0, active_);
    new QVButtonRimuovi(this, QVCharRect(82, 24, 92, 26));
    new QVButtonAggiungi(this, QVCharRect(82, 26, 92, 28));
    salva_ = new QVButtonSalva(this, QVCharRect(2, 29, 12, 31));
    salva_->Disable();
    nuovo_ = new QVButtonNuovo(this, QVCharRect(13, 29, 23, 31));
    cancella_ = new QVButtonCancella(this, QVCharRect(24, 29, 34, 31));
    cancella_->Disable();
    new QVButtonCercaPlus(this, QVCharRect(35, 29, 45, 31));
    new QVButtonCerca(this, QVCharRect(46, 29, 56, 31));
    new QVButtonGuida(this, QVCharRect(57, 29, 67, 31));
    fine_ = new QVButtonFine(this, QVCharRect(68, 29, 78, 31));
    ResetForm();
    AttachPagePanel(0, code_);
    SetLayoutInProgress(false);
    Show();
    SetWindowCursor(this, 0);
}

QVWNotes::~QVWNotes() = default;

void QVWNotes::FillLanguages()
{
    QVDbase* common = ApplicationState::Current().CommonConnection();
    QVObjLINGUE languages(common);
    if (!languages.BrowseRange(common->LowValue(1), common->HighValue(1), 1) || languages.IsEOF())
        return;
    do {
        char entry[40];
        std::snprintf(entry, sizeof entry, "%20.20s  %1.1s", languages.DESCRIZION, languages.CODICE);
        languages_->AddItem(entry);
    } while (languages.Fetch() && !languages.IsEOF());
}

std::string QVWNotes::GetLanguageCode(int entry) const
{
    if (entry <= 0 || entry >= languages_->Count())
        return "";
    return Slice(languages_->GetItem(entry), LanguageCodeAt, 1);
}

std::string QVWNotes::SelectedLanguage() const
{
    const std::string code = GetLanguageCode(languages_->GetSelected());
    return Blank(code) ? "" : code;
}

void QVWNotes::SelectLanguage(const char* code)
{
    const std::string wanted = Slice(code, 0, 1);
    for (int entry = 1; entry < languages_->Count(); ++entry) {
        if (!Blank(wanted) && GetLanguageCode(entry) == wanted) {
            languages_->SetSelected(entry);
            return;
        }
    }
    languages_->SetSelected(0);
}

void QVWNotes::ResetForm()
{
    QVWindow::ResetForm();
    Switch(cancella_, false);
    Switch(salva_, false);
    loaded_ = false;
    SetModeText(Text(3));
    SetTitle(title_ + Text(13853));
    notes_->ClearRecord();
    rows_->Clear();
    code_->SetText(TrimmedRight(notes_->CODICE));
    note_->SetText(TrimmedRight(notes_->NOTA));
    active_->SetValue(notes_->STATO[0] == 'S' ? 1 : 0);
    dataType_->SetText("");
    referenceNumber_->SetText("");
    referenceDate_->SetDate("        ");
    picked_ = current_ = lastSelected_ = -1;
    languages_->SetSelected(0);
    editing_ = false;
}

void QVWNotes::LoadNote()
{
    const std::string code = TrimmedRight(code_->GetText());
    SetWindowCursor(this, 4);
    notes_->SetLanguageFilter(SelectedLanguage().c_str());
    if (!notes_->BrowseRange(StoredCode(code).c_str(), "", 1) || notes_->IsEOF()) {
        SetModeText(Text(3));
        SetTitle(title_ + Text(13853));
        Switch(cancella_, false);
        loaded_ = false;
        return;
    }
    rows_->Clear();
    note_->SetText("");
    active_->SetValue(notes_->STATO[0] == 'S' ? 1 : 0);
    SelectLanguage(notes_->LINGUA);
    SetModeText(Text(4));
    SetTitle(title_ + code);
    Switch(cancella_, true);
    SetModified(0);
    loaded_ = true;
    remembered_.clear();
    do {
        char row[RowWidth + 8];
        std::snprintf(row, sizeof row, "%-40.40s %-10.10s %-21.21s %-10.10s %-5.5s", notes_->NOTA, notes_->TDATO,
                      notes_->RNUMERO, ShownDate(notes_->RDATA).c_str(), code.c_str());
        rows_->InsertItem(row, rows_->GetCount());
        remembered_.emplace_back(row, std::atoi(notes_->PROGRESSIV));
    } while (notes_->Fetch() && !notes_->IsEOF());
}

void QVWNotes::FollowCode()
{
    picked_ = current_ = lastSelected_ = -1;
    Switch(salva_, !Blank(code_->GetText()));
}

void QVWNotes::CodeLeft(long argument)
{
    if (argument != -1 && !Blank(code_->GetText())) {
        LoadNote();
        SetWindowCursor(this, 0);
    }
    FollowCode();
}

void QVWNotes::LanguageChosen(long argument)
{
    if (argument != -1 && !Blank(code_->GetText())) {
        LoadNote();
        SetWindowCursor(this, 0);
    }
    current_ = -1;
    Switch(salva_, !Blank(code_->GetText()));
}

bool QVWNotes::NormalizeReferenceNumber(const std::string& text, std::string& normalized)
{
    normalized = text;
    if (Blank(text))
        return true;
    std::string number;
    for (char c : text)
        if (c != ' ')
            number += c;
    const size_t point = number.find('.');
    for (size_t i = 0; i < number.size(); ++i) {
        const char c = number[i];
        const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        if (!digit && !(c == '.' && i == point) && !(c == '-' && i == 0))
            return false;
    }
    const double value = std::atof(number.c_str());
    if (value == 0.0)
        return false;
    const size_t decimals = point == std::string::npos ? 0 : number.size() - point - 1;
    if (decimals > 8 || std::fabs(value) >= 100000000000.0)
        return false;
    if (point == std::string::npos)
        number += ".00";
    else if (decimals < 2)
        number.append(2 - decimals, '0');
    normalized = number;
    return true;
}

void QVWNotes::CheckReferenceNumber()
{
    std::string normalized;
    if (!NormalizeReferenceNumber(referenceNumber_->GetText(), normalized)) {
        ShowMessage(this, " Il codice inserito non", "è corretto !!");
        SetCurrentField(referenceNumber_);
        return;
    }
    if (!Blank(normalized))
        referenceNumber_->SetText(normalized);
}

void QVWNotes::CheckReferenceDate()
{
    if (referenceDate_->IsBlank() || referenceDate_->Validate())
        return;
    ShowMessage(this, " Il codice inserito non", "è corretto !!");
    SetCurrentField(referenceDate_);
}

std::string QVWNotes::BuildRowText() const
{
    const std::string date = referenceDate_->IsBlank() ? "  /  /    " : referenceDate_->GetText();
    char row[RowWidth + 8];
    std::snprintf(row, sizeof row, "%-40.40s %-10.10s %-21.21s %-10.10s %-5.5s", note_->GetText().c_str(),
                  dataType_->GetText().c_str(), referenceNumber_->GetText().c_str(), date.c_str(),
                  code_->GetText().c_str());
    return row;
}

void QVWNotes::FillFieldsFromRow(const std::string& row)
{
    note_->SetText(TrimmedRight(Slice(row, 0, 40)));
    dataType_->SetText(TrimmedRight(Slice(row, 41, 10)));
    referenceNumber_->SetText(TrimmedRight(Slice(row, 52, 21)));
    referenceDate_->SetDate(StoredDate(Slice(row, 74, 10)));
}

void QVWNotes::ListClicked()
{
    int selection = rows_->GetSelection();
    if (selection >= 0 && selection == lastSelected_) {
        rows_->ClearSelection();
        selection = -1;
    }
    picked_ = current_ = lastSelected_ = selection;
    editing_ = false;
    SetCurrentField(note_);
}

void QVWNotes::ListDoubleClicked()
{
    const int selection = rows_->GetSelection();
    if (selection < 0)
        return;
    FillFieldsFromRow(rows_->GetItemText(selection));
    picked_ = current_ = selection;
    editing_ = true;
    SetCurrentField(note_);
}

bool QVWNotes::CodeMissing()
{
    if (!Blank(code_->GetText()))
        return false;
    ShowMessage(this, Text(13854));
    SetCurrentField(code_);
    return true;
}

void QVWNotes::ClearLineFields()
{
    note_->SetText("");
    dataType_->SetText("");
    referenceNumber_->SetText("");
    referenceDate_->SetDate("        ");
}

void QVWNotes::AddRow()
{
    if (CodeMissing())
        return;
    CheckReferenceNumber();
    CheckReferenceDate();
    const std::string row = BuildRowText();
    if (editing_ && picked_ >= 0 && picked_ < rows_->GetCount()) {
        rows_->DeleteItem(picked_);
        rows_->InsertItem(row, picked_);
    } else if (!editing_ && !Blank(note_->GetText())) {
        const int selection = rows_->GetSelection();
        const int at = selection >= 0 ? selection + 1 : rows_->GetCount();
        rows_->InsertItem(row, at);
        rows_->SetSelection(at);
        lastSelected_ = at;
        if (picked_ >= 0 && picked_ < rows_->GetCount()) {
            rows_->DeleteItem(picked_ >= at ? picked_ + 1 : picked_);
            lastSelected_ = rows_->GetSelection();
        }
    }
    ClearLineFields();
    SetCurrentField(note_);
    editing_ = false;
    picked_ = current_ = -1;
}

void QVWNotes::RemoveRow()
{
    if (CodeMissing())
        return;
    if (current_ < 0 || current_ >= rows_->GetCount()) {
        Bell::Ring();
        return;
    }
    ClearLineFields();
    rows_->DeleteItem(current_);
    SetCurrentField(note_);
    picked_ = current_ = -1;
    editing_ = false;
}

bool QVWNotes::UsedByDocuments(const std::string& code)
{
    return documentNotes_->FindByYearAndCode(StoredCode(code).c_str()) && !documentNotes_->IsEOF();
}

bool QVWNotes::ChangedLinesConfirmed(const std::string& code)
{
    if (!loaded_ || !UsedByDocuments(code))
        return true;
    for (int i = 0; i < rows_->GetCount(); ++i) {
        std::string before;
        for (const auto& [text, progressive] : remembered_)
            if (progressive == i)
                before = text;
        if (!SameLine(rows_->GetItemText(i), before))
            return AskConfirmation(this, Text(13856), Text(13857), Text(13858)) != 0;
    }
    return true;
}

bool QVWNotes::WriteRows(const std::string& code)
{
    if (!notes_->DeleteNote(StoredCode(code).c_str()))
        return false;
    ApplicationState& state = ApplicationState::Current();
    Put(notes_->CODICE, sizeof notes_->CODICE, StoredCode(code));
    Put(notes_->STATO, sizeof notes_->STATO, active_->GetValue() ? "S" : "N");
    Put(notes_->UTENTE, sizeof notes_->UTENTE, state.UserCode());
    Put(notes_->ULT_AGG, sizeof notes_->ULT_AGG, state.Today());
    Put(notes_->LINGUA, sizeof notes_->LINGUA, SelectedLanguage().empty() ? " " : SelectedLanguage());
    for (int i = 0; i < rows_->GetCount(); ++i) {
        const std::string row = rows_->GetItemText(i);
        Put(notes_->NOTA, sizeof notes_->NOTA, Slice(row, 0, 40));
        Put(notes_->TDATO, sizeof notes_->TDATO, Slice(row, 41, 10));
        Put(notes_->RNUMERO, sizeof notes_->RNUMERO, Slice(row, 52, 21));
        Put(notes_->RDATA, sizeof notes_->RDATA, StoredDate(Slice(row, 74, 10)));
        char progressive[16];
        std::snprintf(progressive, sizeof progressive, "%5d", i);
        Put(notes_->PROGRESSIV, sizeof notes_->PROGRESSIV, progressive);
        if (!notes_->Append(false))
            return false;
    }
    return true;
}

void QVWNotes::Save()
{
    const std::string code = TrimmedRight(code_->GetText());
    if (code.empty()) {
        ShowMessage(this, Text(13854));
        Switch(salva_, false);
        Switch(cancella_, false);
        SetCurrentField(code_);
        return;
    }
    if (rows_->GetCount() == 0) {
        ShowMessage(this, Text(13855));
        SetCurrentField(note_);
        return;
    }
    if (!ChangedLinesConfirmed(code)) {
        SetCurrentField(code_);
        return;
    }
    SetWindowCursor(this, 4);
    notes_->SetLanguageFilter(SelectedLanguage().c_str());
    TransactionScope scope(notes_->GetConnection());
    if (!WriteRows(code) || !scope.Commit()) {
        // Nothing of the save stays: the stored note keeps its lines and the screen keeps the typed ones.
        scope.Rollback();
        SetWindowCursor(this, 0);
        ShowMessage(this, Text(SaveFailed));
        return;
    }
    ResetForm();
    SetCurrentField(code_);
    SetWindowCursor(this, 0);
}

bool QVWNotes::CanDeleteNote(const char* code)
{
    QVObjCount articles(ApplicationState::Current().CompanyConnection(), "ANAMAGA", "*", false);
    // A count that could not be taken refuses too: the note may be in use.
    if (articles.GetCount(SqlCondition("NOTASTD='%s'", StoredCode(code).c_str())) == 0)
        return true;
    SetWindowCursor(this, 0);
    ShowMessage(this, Text(13861), Text(13862), Text(13863));
    return false;
}

void QVWNotes::Delete()
{
    if (!loaded_)
        return;
    const std::string code = TrimmedRight(code_->GetText());
    SetWindowCursor(this, 4);
    if (UsedByDocuments(code)) {
        SetWindowCursor(this, 0);
        ShowMessage(this, Text(13859), Text(13860));
        SetCurrentField(code_);
        return;
    }
    if (!CanDeleteNote(code.c_str())) {
        SetCurrentField(code_);
        return;
    }
    if (!AskConfirmation(this, Text(7))) {
        SetCurrentField(cancella_);
        SetWindowCursor(this, 0);
        return;
    }
    notes_->SetLanguageFilter(SelectedLanguage().c_str());
    TransactionScope scope(notes_->GetConnection());
    if (!notes_->DeleteNote(StoredCode(code).c_str()) || !scope.Commit()) {
        scope.Rollback();
        SetWindowCursor(this, 0);
        ShowMessage(this, Text(DeleteFailed));
        return;
    }
    ResetForm();
    SetCurrentField(code_);
    SetWindowCursor(this, 0);
}

bool QVWNotes::LeaveUnsaved(CView* focus)
{
    if (!IsModified() || AskConfirmation(this, Text(6)))
        return true;
    SetCurrentField(focus);
    return false;
}

void QVWNotes::DoCommand(int id, long argument)
{
    switch (id) {
    case CodeId:
        CodeLeft(argument);
        return;
    case LanguageId:
        LanguageChosen(argument);
        return;
    case DataTypeId:
        return;
    case ReferenceNumberId:
        CheckReferenceNumber();
        return;
    case ReferenceDateId:
        CheckReferenceDate();
        return;
    case ListId:
        ListClicked();
        return;
    case ListDoubleClickId:
        ListDoubleClicked();
        return;
    case AddId:
        AddRow();
        return;
    case RemoveId:
        RemoveRow();
        return;
    case SalvaId:
        Save();
        return;
    case CancellaId:
        Delete();
        return;
    case NuovoId:
        if (LeaveUnsaved(nuovo_)) {
            ResetForm();
            SetCurrentField(code_);
        }
        return;
    case FineId:
        if (LeaveUnsaved(fine_))
            Close();
        return;
    case 20100:
        if (loaded_)
            notes_->WriteRecord(reinterpret_cast<FILE*>(argument));
        return;
    case 20101:
        notes_->ReadRecord(reinterpret_cast<FILE*>(argument));
        return;
    default:
        QVWindow::DoCommand(id, argument);
    }
}
