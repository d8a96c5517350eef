#include "QVWTableTMARCHI.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjTMARCHI.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.codeColumn = "MARCHIO";
    d.titleMessage = 12100;
    d.tabMessage = 12101;
    d.newSuffixMessage = 12104;
    d.blankCodeMessage = 12105;
    d.codeLabelMessage = 12102;
    d.descriptionLabelMessage = 12103;
    d.frame = {2, 3, 50, 8};
    d.codeLabel = {3, 4};
    d.codeField = {18, 4};
    d.codeWidth = 6;
    d.codeMask = "XXXXXX";
    d.codeLookup = {25, 4, 26, 5};
    d.descriptionLabel = {3, 6};
    d.descriptionField = {18, 6};
    d.descriptionWidth = 25;
    d.descriptionLookup = {44, 6, 45, 7};
    d.statusBox = {40, 10, 50, 11};
    d.userLayout = "MARCHI";
    d.hookCode = 72;
    d.deleteVetoCode = 463;
    d.blankExit = CodeTableDeclaration::BlankExit::DisableSave;
    d.saveOrder = CodeTableDeclaration::SaveOrder::ChecksLookUpBlank;
    d.titleShowsFoundCode = false;
    return d;
}

}  // namespace

QVWTableTMARCHI::QVWTableTMARCHI()
    : CodeTableWindow(WindowDeclaration(), new QVObjTMARCHI(ApplicationState::Current().CompanyConnection())) {
    Construct();
}
