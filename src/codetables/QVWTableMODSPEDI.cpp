#include "QVWTableMODSPEDI.h"

#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "tables/QVObjMODSPEDI.h"

#include <cstdio>
#include <cstdlib>

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.titleMessage = 9240;
    d.tabMessage = 9241;
    d.newSuffixMessage = 9243;
    d.blankCodeMessage = 9244;
    d.codeWidth = 3;
    d.codeMask = "XXX";
    d.codeLookup = {18, 3, 19, 4};
    d.descriptionWidth = 60;
    d.descriptionLookup = {75, 5, 76, 6};
    d.statusBox = {64, 11, 71, 12};
    d.hookCode = 52;
    return d;
}

std::vector<std::string> Messages(int first, int last) {
    std::vector<std::string> texts;
    for (int n = first; n <= last; ++n) texts.emplace_back(GetMessageText(static_cast<unsigned short>(n)));
    return texts;
}

}  // namespace

QVWTableMODSPEDI::QVWTableMODSPEDI()
    : CodeTableWindow(WindowDeclaration(), new QVObjMODSPEDI(ApplicationState::Current().CommonConnection())) {
    Construct();
}

int QVWTableMODSPEDI::TransportItem(const std::string& stored) {
    long mode = std::strtol(stored.c_str(), nullptr, 10);
    if (mode < 1 || mode > 9) return -1;
    return static_cast<int>(mode <= 5 ? mode - 1 : mode - 2);
}

std::string QVWTableMODSPEDI::TransportCode(int item) {
    if (item < 0) return "";
    char code[16];
    std::snprintf(code, sizeof code, "%-2i", item <= 4 ? item + 1 : item + 2);
    return code;
}

void QVWTableMODSPEDI::AddOwnControls() {
    AddLabel({1, 7}, 9242);
    transport_ = AddList({19, 7, 60, 14}, Messages(8109, 8116));
    Bind(FieldBinding::List(transport_, "TRASPORTO", TransportItem, TransportCode));
    if (!ApplicationState::Current().CompanyOptions().Flag(Co2Option)) return;
    AddLabel({1, 9}, 9245);
    std::vector<std::string> trucks{GetMessageText(62305)};
    for (int n = 62300; n <= 62304; ++n) trucks.emplace_back(GetMessageText(static_cast<unsigned short>(n)));
    truck_ = AddList({19, 9, 60, 14}, trucks);
    Bind(FieldBinding::List(truck_, "TIPOCAMION", {" ", "1", "2", "3", "4", "5"}));
}
