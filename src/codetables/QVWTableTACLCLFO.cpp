#include "QVWTableTACLCLFO.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjTACLCLFO.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.titleMessage = 29500;
    d.tabMessage = 29501;
    d.newSuffixMessage = 29503;
    d.codeLabel = {3, 5};
    d.codeField = {17, 5};
    d.codeWidth = 5;
    d.codeMask = "XXXXX";
    d.codeLookup = {23, 5, 24, 6};
    d.descriptionLabel = {3, 7};
    d.descriptionField = {17, 7};
    d.descriptionWidth = 25;
    d.descriptionLookup = {43, 7, 44, 8};
    d.statusBox = {48, 11, 58, 12};
    d.hookCode = 120;
    d.lastCodeStopsLookUp = false;
    d.saveOrder = CodeTableDeclaration::SaveOrder::ChecksOnly;
    return d;
}

}  // namespace

QVWTableTACLCLFO::QVWTableTACLCLFO(long levels, std::vector<std::string> names)
    : ClassificationWindow(WindowDeclaration(), {29502, 4, false},
                           new QVObjTACLCLFO(ApplicationState::Current().CompanyConnection(), "0"), levels, std::move(names)) {
    Construct();
}
