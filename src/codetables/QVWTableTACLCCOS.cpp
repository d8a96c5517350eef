#include "QVWTableTACLCCOS.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjTACLCCOS.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.titleMessage = 13950;
    d.tabMessage = 13951;
    d.newSuffixMessage = 13953;
    d.codeLabel = {3, 5};
    d.codeField = {17, 5};
    d.codeWidth = 3;
    d.codeMask = "XXX";
    d.codeLookup = {21, 5, 22, 6};
    d.descriptionLabel = {3, 7};
    d.descriptionField = {17, 7};
    d.descriptionWidth = 25;
    d.descriptionLookup = {43, 7, 44, 8};
    d.statusBox = {48, 11, 58, 12};
    d.hookCode = 95;
    d.lastCodeStopsLookUp = false;
    d.saveOrder = CodeTableDeclaration::SaveOrder::ChecksOnly;
    return d;
}

}  // namespace

QVWTableTACLCCOS::QVWTableTACLCCOS(long types, std::vector<std::string> names)
    : ClassificationWindow(WindowDeclaration(), {13952, 6, true},
                           new QVObjTACLCCOS(ApplicationState::Current().CompanyConnection(), "0"), types, std::move(names)) {
    Construct();
}
