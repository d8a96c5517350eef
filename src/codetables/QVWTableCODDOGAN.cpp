#include "QVWTableCODDOGAN.h"

#include "appstate/ApplicationState.h"
#include "db/TextAndAmount.h"
#include "framework/QVTextField.h"
#include "tables/QVObjCODDOGAN.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.codeColumn = "CHIAVE";
    d.descriptionColumn = "DESCR";
    d.titleMessage = 5485;
    d.tabMessage = 5486;
    d.newSuffixMessage = 5487;
    d.blankCodeMessage = 5488;
    d.codeWidth = 10;
    d.codeMask = "XXXX.XX.XX";
    d.codeLookup = {25, 3, 26, 4};
    d.descriptionWidth = 60;
    d.descriptionLookup = {75, 5, 76, 6};
    d.statusBox = {48, 10, 65, 11};
    d.hookCode = 51;
    return d;
}

}  // namespace

QVWTableCODDOGAN::QVWTableCODDOGAN()
    : CodeTableWindow(WindowDeclaration(), new QVObjCODDOGAN(ApplicationState::Current().CommonConnection())) {
    Construct();
}

void QVWTableCODDOGAN::AddOwnControls() {
    unitBox_ = AddCheck({1, 10, 30, 11}, "Unita' supplementare obbligatoria", 0);
    Bind(FieldBinding::Check(unitBox_, "UNISUPP_SN"));
}

void QVWTableCODDOGAN::DoCommand(int id, long argument) {
    CodeTableWindow::DoCommand(id, argument);
    if (id == CodeFieldId && argument != -1 && IsBlank(CodeField()->GetText().c_str())) CodeField()->SetText(EmptyCode);
}

bool QVWTableCODDOGAN::IsBlankCode(const std::string& code) const {
    return CodeTableWindow::IsBlankCode(code) || code == EmptyCode;
}

void QVWTableCODDOGAN::ResetOwnFields() { CodeField()->SetText(EmptyCode); }
