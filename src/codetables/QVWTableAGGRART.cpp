#include "QVWTableAGGRART.h"

#include "appstate/ApplicationState.h"
#include "articles/QVObjAGGRART.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/TextAndAmount.h"
#include "framework/CustomisationHooks.h"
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
#include "framework/QVDisplayApplication.h"
#include "framework/QVFixedLabel.h"
#include "framework/QVLabel.h"
#include "framework/QVListBox.h"
#include "framework/QVLookupButton.h"
#include "framework/QVTextField.h"
#include "kit/Bell.h"
#include "warehouse/QVObjANAMAGA.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The article description field: one attribute bit beyond the other fields'.
constexpr long DescriptionAttributes = 0x2088;

constexpr int TitleMessage = 2350;
constexpr int TabMessage = 2351;
constexpr int CodeLabel = 2352;
constexpr int ArticleLabel = 2353;
constexpr int Heading = 2354;
constexpr int NotFoundSuffix = 2355;
constexpr int InactiveArticle[2] = {2356, 2357};
constexpr int UnknownArticle = 2358;
constexpr int EmptyArticle = 2360;
constexpr int AlreadyListed[3] = {2361, 2362, 2363};
constexpr int HeldElsewhere[3] = {2364, 2365, 2366};
constexpr int BlankCode = 2367;
constexpr int NewSuffix = 2368;

void ShowLines(CView* view, const int (&lines)[3]) {
    auto text = [](int number) { return std::string(GetMessageText(static_cast<unsigned short>(number))); };
    ShowMessage(view, text(lines[0]).c_str(), text(lines[1]).c_str(), text(lines[2]).c_str());
}

std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace

QVWTableAGGRART::QVWTableAGGRART(bool numericCodes, int codeWidth)
    : RowFormWindow(QVCharRect(0, 1, 79, 24)),
      numericCodes_(numericCodes), codeWidth_(std::clamp(codeWidth, 1, 30)) {
    SetWindowCursor(this, 4);
    baseTitle_ = Text(TitleMessage).substr(0, 63);
    ApplicationState& state = ApplicationState::Current();
    aggregations_ = std::make_unique<QVObjAGGRART>(state.CompanyConnection(), false);
    articles_ = std::make_unique<QVObjANAMAGA>(state.CompanyConnection(), state.CommonConnection(), codeWidth_,
                                               numericCodes_ ? "N" : "A", '1', 6);
    AddTab(Text(TabMessage));
    BuildControls();
    ResetForm();
    AttachPagePanel(0, code_);
    SetCurrentField(code_);
    SetLayoutInProgress(false);
    Show();
    SetWindowCursor(this, 0);
}

QVWTableAGGRART::~QVWTableAGGRART() = default;

void QVWTableAGGRART::BuildControls() {
    const float w = static_cast<float>(codeWidth_);
    const float d = std::min(63.0f - w, 40.0f);
    AddToPage(0, new QVLabel(this, QVCharPoint(2, 2), Text(CodeLabel)));
    code_ = new QVTextField(this, QVCharPoint(7, 2), 5, "XXXXX");
    code_->SetId(CodeFieldId);
    AddToPage(0, code_);
    code_->SetSearchObject(aggregations_.get());
    AddToPage(0, new QVLookupButton(this, QVCharRect(13, 2, 14, 3), code_, code_, 0, 0));
    AddToPage(0, new QVLabel(this, QVCharPoint(2, 4), Text(ArticleLabel)));
    const char* articleMask = articles_->GetKeyMask(1);
    article_ = new QVTextField(this, QVCharPoint(7, 4), w, articleMask ? articleMask : std::string(codeWidth_, 'X'));
    article_->SetId(ArticleFieldId);
    AddToPage(0, article_);
    article_->SetSearchObject(articles_.get());
    AddToPage(0, new QVLookupButton(this, QVCharRect(w + 8, 4, w + 9, 5), article_, article_, 1, 0));
    const char* descriptionMask = articles_->GetKeyMask(0);
    description_ = new QVTextField(this, QVCharPoint(w + 12, 4), d,
                                   descriptionMask ? descriptionMask : std::string(40, 'X'), DescriptionAttributes);
    AddToPage(0, description_);
    AddToPage(0, new QVLookupButton(this, QVCharRect(w + d + 13, 4, w + d + 14, 5), article_, description_, 0, 0));
    char heading[80];
    std::snprintf(heading, sizeof heading, "%-64.64s", Text(Heading).c_str());
    new QVFixedLabel(this, QVCharPoint(2, 5.5f), heading);
    members_ = new QVListBox(this, QVCharRect(2, 7, 66, 17), {}, false);
    AddToPage(0, members_);
    AddToPage(0, new QVButtonAggiungi(this, QVCharRect(67, 7, 77, 9)));
    AddToPage(0, new QVButtonRimuovi(this, QVCharRect(67, 9, 77, 11)));
    BuildButtonRow(19, code_);
}

void QVWTableAGGRART::ResetForm() {
    QVWindow::ResetForm();
    DeleteButton()->Disable();
    SaveButton()->Disable();
    editing_ = false;
    SetModeText(StandardText(3));
    SetTitle(baseTitle_ + Text(NewSuffix));
    aggregations_->ClearRecord();
    articles_->ClearRecord();
    code_->SetText(aggregations_->CODICE);
    article_->SetText(articles_->CODICE);
    description_->SetText(articles_->DESCRIZION);
    members_->Clear();
}

std::string QVWTableAGGRART::ListForm(const std::string& code) const {
    char text[64];
    if (numericCodes_)
        std::snprintf(text, sizeof text, "%*.0f", codeWidth_, std::strtod(code.c_str(), nullptr));
    else
        std::snprintf(text, sizeof text, "%-*.*s", codeWidth_, codeWidth_, code.c_str());
    return text;
}

std::string QVWTableAGGRART::KeyForm(const std::string& code) const {
    char text[64];
    if (numericCodes_)
        std::snprintf(text, sizeof text, "%30.0f", std::strtod(code.c_str(), nullptr));
    else
        std::snprintf(text, sizeof text, "%-30.30s", code.c_str());
    return text;
}

bool QVWTableAGGRART::IsArticleEmpty(const std::string& code) const {
    return numericCodes_ ? std::strtod(code.c_str(), nullptr) == 0 : IsBlank(code.c_str());
}

bool QVWTableAGGRART::IsArticleListed(const std::string& listCode) const {
    const size_t width = static_cast<size_t>(codeWidth_);
    const std::string wanted = listCode.substr(0, width);
    for (int i = 0; i < members_->GetCount(); ++i) {
        if (members_->GetItemText(i).substr(0, width) == wanted) return true;
    }
    return false;
}

void QVWTableAGGRART::DoCommand(int id, long argument) {
    switch (id) {
    case CodeFieldId:
        CodeExit(argument);
        return;
    case ArticleFieldId:
        ArticleCheck();
        return;
    case QVButtonAggiungi::Command:
        AddMember();
        return;
    case QVButtonRimuovi::Command:
        RemoveMember();
        return;
    default:
        RowFormWindow::DoCommand(id, argument);
    }
}

void QVWTableAGGRART::CodeExit(long argument) {
    const std::string code = code_->GetText();
    if (argument != -1) {
        if (IsBlank(code.c_str())) return;
        SetWindowCursor(this, 4);
        LoadMembers(code);
        SetWindowCursor(this, 0);
    }
    if (IsBlank(code.c_str()))
        SaveButton()->Disable();
    else
        SaveButton()->Enable();
}

// The stored members of the code, listed again from the table: what was added or removed and not
// saved is dropped.
void QVWTableAGGRART::LoadMembers(const std::string& code) {
    article_->SetText("");
    description_->SetText("");
    members_->Clear();
    if (!aggregations_->BrowseRange(code.c_str(), " ", 0)) {
        SetModeText(StandardText(3));
        SetTitle(baseTitle_ + Text(NotFoundSuffix));
        DeleteButton()->Disable();
        editing_ = false;
        return;
    }
    SetModeText(StandardText(4));
    SetTitle(baseTitle_ + Trimmed(aggregations_->CODICE));
    DeleteButton()->Enable();
    SetModified(0);
    editing_ = true;
    while (!aggregations_->IsEOF()) {
        const std::string line = ListForm(aggregations_->ARTICOLO) + " " + aggregations_->DESCRIZION;
        members_->InsertItem(line, -1);
        if (!aggregations_->Fetch()) break;
    }
}

bool QVWTableAGGRART::ArticleCheck() {
    std::string typed = article_->GetText();
    if (IsArticleEmpty(typed)) {
        description_->SetText("");
        return true;
    }
    if (numericCodes_) {
        typed = ListForm(typed);
        article_->SetText(typed);
    }
    const std::string key = KeyForm(typed);
    SetWindowCursor(this, 4);
    const bool found = articles_->FindByCode(key.c_str());
    SetWindowCursor(this, 0);
    if (found && articles_->STATO[0] == 'S') {
        description_->SetText(articles_->DESCRIZION);
        return true;
    }
    if (found)
        ShowMessage(this, Text(InactiveArticle[0]).c_str(), Text(InactiveArticle[1]).c_str());
    else
        ShowMessage(this, "", Text(UnknownArticle).c_str());
    SetCurrentField(article_);
    return false;
}

void QVWTableAGGRART::AddMember() {
    if (IsArticleEmpty(article_->GetText())) {
        ShowMessage(this, "", Text(EmptyArticle).c_str());
        FocusField(article_);
        return;
    }
    if (!CheckAllFields()) return;
    SetWindowCursor(this, 4);
    const std::string listCode = ListForm(article_->GetText());
    if (IsArticleListed(listCode)) {
        SetWindowCursor(this, 0);
        ShowLines(this, AlreadyListed);
        FocusField(article_);
        return;
    }
    if (aggregations_->SelectArticleAggregations(KeyForm(listCode).c_str())) {
        SetWindowCursor(this, 0);
        ShowLines(this, HeldElsewhere);
        FocusField(article_);
        return;
    }
    members_->InsertItem(listCode + " " + description_->GetText(), -1);
    article_->SetText("");
    description_->SetText("");
    FocusField(article_);
    SetWindowCursor(this, 0);
}

void QVWTableAGGRART::RemoveMember() {
    const int selected = members_->GetSelection();
    if (selected < 0) {
        Bell::Ring();
        return;
    }
    members_->DeleteItem(selected);
}

// The stored rows of the code replaced by the lines of the list, all or nothing.
bool QVWTableAGGRART::ReplaceMembers(const std::string& code) {
    return RunInTransaction(
        aggregations_.get(),
        [&]() {
            bool done = !editing_ || aggregations_->DeleteAggregation(code.c_str());
            ApplicationState& state = ApplicationState::Current();
            const size_t width = static_cast<size_t>(codeWidth_);
            for (int i = 0; done && i < members_->GetCount(); ++i) {
                const std::string key = KeyForm(members_->GetItemText(i).substr(0, width));
                std::snprintf(aggregations_->CODICE, sizeof aggregations_->CODICE, "%s", code.c_str());
                std::snprintf(aggregations_->ARTICOLO, sizeof aggregations_->ARTICOLO, "%s", key.c_str());
                std::snprintf(aggregations_->STATO, sizeof aggregations_->STATO, "S");
                std::snprintf(aggregations_->UTENTE, sizeof aggregations_->UTENTE, "%s", state.UserCode().c_str());
                std::snprintf(aggregations_->ULT_AGG, sizeof aggregations_->ULT_AGG, "%s", state.Today().c_str());
                done = aggregations_->Append(false);
            }
            return done;
        },
        false);
}

void QVWTableAGGRART::SaveRow() {
    SetWindowCursor(this, 4);
    if (IsBlank(code_->GetText().c_str())) {
        SetWindowCursor(this, 0);
        ShowMessage(this, "", Text(BlankCode).c_str());
        SaveButton()->Disable();
        DeleteButton()->Disable();
        FocusField(code_);
        return;
    }
    char code[6];
    std::snprintf(code, sizeof code, "%-5.5s", code_->GetText().c_str());
    // A failure leaves the list as the user left it (the database layer has shown its message).
    Conclude(ReplaceMembers(code), aggregations_.get(), HookCode, false);
}

void QVWTableAGGRART::DeleteRow() {
    if (!editing_) return;
    SetWindowCursor(this, 4);
    if (!AskConfirmation(this, StandardText(7).c_str())) {
        SetCurrentField(DeleteButton());
        SetWindowCursor(this, 0);
        return;
    }
    const std::string code = code_->GetText();
    const bool deleted =
        RunInTransaction(aggregations_.get(), [&]() { return aggregations_->DeleteAggregation(code.c_str()); }, false);
    Conclude(deleted, aggregations_.get(), HookCode, true);
}

QVObject* QVWTableAGGRART::StreamRecord() const { return aggregations_.get(); }
