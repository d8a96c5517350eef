#include "QVWTableTIDOIVA.h"

#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "tables/QVObjTIDOIVA.h"

#include <cstring>

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.descriptionColumn = "DESCRIZ";
    d.titleMessage = 15751;
    d.tabMessage = 15752;
    d.newSuffixMessage = 15756;
    d.blankCodeMessage = 15757;
    d.frame = {2, 2, 40, 8};
    d.codeLabel = {3, 3};
    d.codeField = {16, 3};
    d.codeWidth = 2;
    d.codeMask = "XX";
    d.codeLookup = {19, 3, 20, 4};
    d.descriptionLabel = {3, 6};
    d.descriptionField = {16, 6};
    d.descriptionWidth = 15;
    d.descriptionLookup = {32, 6, 33, 7};
    d.statusBox = {60, 10, 72, 11};
    d.hookCode = 47;
    d.blankExit = CodeTableDeclaration::BlankExit::DisableSave;
    return d;
}

}  // namespace

QVWTableTIDOIVA::QVWTableTIDOIVA()
    : CodeTableWindow(WindowDeclaration(), new QVObjTIDOIVA(ApplicationState::Current().CommonConnection())) {
    Construct();
}

void QVWTableTIDOIVA::AddOwnControls() {
    AddLabel({45, 3}, 15762);
    purchaseType_ = AddList({60, 3, 75, 8}, {GetMessageText(15759), GetMessageText(15760), GetMessageText(15761)});
    Bind(FieldBinding::List(purchaseType_, "TIPOACQ", {"0", "1", "2"}));
    struct Flag {
        const char* column;
        CellBox box;
        std::string caption;
        int id;
    };
    const Flag flags[] = {
        {"ALLEG_IVA", {3, 10, 17, 11}, GetMessageText(15753), 49},
        {"BOL_DOG", {20, 10, 40, 11}, GetMessageText(15754), 50},
        {"VAR_IVA", {40, 10, 58, 11}, GetMessageText(15755), 51},
        {"SPEXML_SN", {40, 11, 54, 12}, "Dati FE/FR", 0},
        {"ESTXML_SN", {60, 11, 72, 12}, "Esterometro", 0},
        {"RIFANNPREC", {3, 11, 22, 12}, GetMessageText(15758), 0},
    };
    for (const Flag& flag : flags) {
        QVCheckBox* box = AddCheck(flag.box, flag.caption, 1, flag.id);
        Bind(FieldBinding::Check(box, flag.column));
        boxes_.emplace_back(flag.column, box);
    }
}

QVCheckBox* QVWTableTIDOIVA::FlagBox(const char* column) const {
    for (const auto& entry : boxes_) {
        if (std::strcmp(entry.first, column) == 0) return entry.second;
    }
    return nullptr;
}
