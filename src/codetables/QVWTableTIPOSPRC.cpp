#include "QVWTableTIPOSPRC.h"

#include "appstate/ApplicationState.h"
#include "db/TextAndAmount.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButton.h"
#include "framework/QVTextField.h"
#include "warehouse/QVObjTIPOSPRC.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.codeFieldId = QVWTableTIPOSPRC::TypologyCodeId;
    d.titleMessage = 52540;
    d.tabMessage = 14401;
    d.newSuffixMessage = 52544;
    d.blankCodeMessage = 52545;
    d.codeLabelMessage = 50251;
    d.codeHelpMessage = 52546;
    d.descriptionLabelMessage = 52543;
    d.window = {1, 2, 79, 23};
    d.frame = {1, 2, 76, 11};
    d.codeLabel = {2, 4};
    d.codeField = {15, 4};
    d.codeWidth = 1;
    d.codeMask = "X";
    d.codeLookup = {17, 4, 20, 5};
    d.descriptionLabel = {2, 6};
    d.descriptionField = {15, 6};
    d.descriptionWidth = 40;
    d.descriptionMask = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";
    d.descriptionLookup = {56, 6, 57, 7};
    d.statusBox = {60, 9, 70, 10};
    d.buttonRow = 17;
    d.hookCode = 0;
    d.lastCodeStopsLookUp = false;
    return d;
}

}  // namespace

QVWTableTIPOSPRC::QVWTableTIPOSPRC()
    : CodeTableWindow(WindowDeclaration(), new QVObjTIPOSPRC(ApplicationState::Current().CommonConnection())) {
    Construct();
}

void QVWTableTIPOSPRC::DoCommand(int id, long argument) {
    switch (id) {
    case TypologyCodeId:
        TypologyExit();
        return;
    case 20009:
        SaveAsLookedUp();
        return;
    case RecordOut:
    case RecordIn:
        return;
    default:
        CodeTableWindow::DoCommand(id, argument);
    }
}

void QVWTableTIPOSPRC::TypologyExit() {
    std::string code = CodeText();
    if (IsBlank(code.c_str())) {
        DescriptionField()->SetText("");
        return;
    }
    SetLastCode(code);
    if (Record()->FindByCode(code.c_str())) {
        ShowFoundRow();
    } else {
        ShowNotFound();
        DescriptionField()->SetText("");
    }
    SaveButton()->Enable();
    DeleteButton()->Enable();
    SetWindowCursor(this, 0);
}

// The row of the last look-up is written in the mode that look-up left; no field check runs.
void QVWTableTIPOSPRC::SaveAsLookedUp() {
    if (IsBlankCode(CodeText())) {
        ShowBlankCodeMessage();
        FocusCode();
        return;
    }
    SetWindowCursor(this, 4);
    if (WriteRow()) ResetForm();
    FocusCode();
    SetWindowCursor(this, 0);
}

void QVWTableTIPOSPRC::ResetForm() {
    CodeTableWindow::ResetForm();
    SaveButton()->Enable();
    DeleteButton()->Enable();
}
