#include "QVWTableLIBRISOC.h"

#include "Bell.h"
#include "admin/CounterDraw.h"
#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"
#include "db/QVObject.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButtonExcel.h"
#include "framework/QVButtonNuovo.h"
#include "framework/QVButtonPaint.h"
#include "framework/QVButtonScan.h"
#include "framework/QVButtonSuoni.h"
#include "framework/QVButtonViewer.h"
#include "framework/QVButtonWord.h"
#include "framework/QVButtonWordPad.h"
#include "framework/QVCharRect.h"
#include "framework/QVNumberField.h"
#include "framework/RecordDocuments.h"
#include "tables/QVObjLIBRISOC.h"

#include <cstdio>

namespace {

constexpr long DocumentCounter = 90000;
constexpr long MaxStem = 99999999;
// No number could be drawn for the book's documents.
constexpr int NoStemMessage = 24156;

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.titleMessage = 24150;
    d.tabMessage = 24151;
    d.codeHelpMessage = 24152;
    d.descriptionHelpMessage = 24153;
    d.newSuffixMessage = 24154;
    d.blankCodeMessage = 24155;
    d.codeLabel = {3, 5};
    d.codeField = {16, 5};
    d.codeWidth = 2;
    d.numericCodeDigits = 2;
    d.codeLookup = {19, 5, 20, 6};
    d.descriptionLabel = {3, 7};
    d.descriptionField = {16, 7};
    d.descriptionWidth = 50;
    d.descriptionLookup = {67, 7, 68, 9};
    d.statusBox = {48, 10, 65, 11};
    d.hookCode = 85;
    d.blankDisablesButtons = false;
    return d;
}

bool IsOfficeCommand(int id) { return id >= QVButtonExcel::Command && id <= QVButtonSuoni::Command; }

}  // namespace

QVWTableLIBRISOC::QVWTableLIBRISOC(const Switches& switches)
    : CodeTableWindow(WindowDeclaration(), new QVObjLIBRISOC(ApplicationState::Current().CommonConnection())),
      switches_(switches) {
    Construct();
}

void QVWTableLIBRISOC::AddOwnControls() {
    auto box = [](int i) { return QVCharRect(2 + 10 * i, 2, 12 + 10 * i, 4); };
    buttons_[WordPad] = new QVButtonWordPad(this, box(0));
    buttons_[Paint] = new QVButtonPaint(this, box(1));
    buttons_[Word] = new QVButtonWord(this, box(2));
    buttons_[Excel] = new QVButtonExcel(this, box(3));
    buttons_[Scan] = new QVButtonScan(this, box(4));
    buttons_[Viewer] = new QVButtonViewer(this, box(5));
    buttons_[Sounds] = new QVButtonSuoni(this, box(6));
    for (int i = 0; i < OfficeCount; ++i) {
        if (switches_[i])
            buttons_[i]->Enable();
        else
            buttons_[i]->Disable();
    }
}

void QVWTableLIBRISOC::UpdateIndicators() {
    UpdateDocumentButtons(stem_, buttons_[WordPad], buttons_[Paint], buttons_[Word], buttons_[Excel], buttons_[Viewer],
                          buttons_[Sounds]);
}

void QVWTableLIBRISOC::DoCommand(int id, long argument) {
    if (id == CodeFieldId && argument != -1) {
        if (CodeNumberField()->GetNumber() == 0) {
            DescriptionField()->SetText("");
            return;
        }
        const bool sameCode = CodeText() == LastCode();
        CodeTableWindow::DoCommand(id, argument);
        if (sameCode) return;
        stem_.clear();
        if (IsModifyMode()) {
            char stem[16];
            std::snprintf(stem, sizeof stem, "%8.8s", static_cast<QVObjLIBRISOC*>(Record())->FILE1);
            if (!IsBlank(stem)) stem_ = stem;
        }
        UpdateIndicators();
        return;
    }
    if (IsOfficeCommand(id)) {
        OpenDocument(id);
        return;
    }
    if (id == QVButtonNuovo::Command) {
        const std::string kept = stem_;
        stem_.clear();
        UpdateIndicators();
        stem_ = kept;
    }
    CodeTableWindow::DoCommand(id, argument);
}

bool QVWTableLIBRISOC::DrawStem() {
    if (!stem_.empty()) return true;
    const long number = CounterDraw::Next(ApplicationState::Current().CompanyConnection(), DocumentCounter);
    // A number of more than eight digits would not fit the stored stem.
    if (number < 0 || number > MaxStem) {
        ShowMessage(this, "", GetMessageText(NoStemMessage), "");
        return false;
    }
    char stem[32];
    std::snprintf(stem, sizeof stem, "%08ld", number);
    stem_ = stem;
    return true;
}

void QVWTableLIBRISOC::OpenDocument(int command) {
    if (CodeNumberField()->GetNumber() == 0) {
        Bell::Ring();
        return;
    }
    if (!DrawStem()) return;
    QVButton* button = nullptr;
    for (QVButton* candidate : buttons_) {
        if (candidate->GetId() == command) button = candidate;
    }
    OpenOfficeDocument(command, stem_, true, false, button);
    UpdateIndicators();
}

bool QVWTableLIBRISOC::StoreOwnFields() {
    if (!DrawStem()) {
        SetCurrentField(CodeField());
        return false;
    }
    std::snprintf(static_cast<QVObjLIBRISOC*>(Record())->FILE1, sizeof QVObjLIBRISOC::FILE1, "%s", stem_.c_str());
    return true;
}

void QVWTableLIBRISOC::ResetOwnFields() {
    stem_.clear();
    UpdateIndicators();
}
