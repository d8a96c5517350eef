#include "QVWTableCAUTRASP.h"

#include "RecordColumns.h"

#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "framework/QVButton.h"
#include "framework/QVButtonEsplodi.h"
#include "framework/QVCharRect.h"
#include "framework/QVListButton.h"
#include "tables/QVObjCAUTRASP.h"

#include <cstdio>
#include <cstdlib>

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.titleMessage = 4830;
    d.tabMessage = 4831;
    d.newSuffixMessage = 4833;
    d.blankCodeMessage = 4834;
    d.window = {1, 2, 99, 32};
    d.codeField = {20, 3};
    d.codeWidth = 3;
    d.codeMask = "XXX";
    d.codeLookup = {24, 3, 25, 4};
    d.descriptionField = {20, 5};
    d.descriptionWidth = 25;
    d.descriptionLookup = {46, 5, 47, 6};
    d.statusBox = {1, 23, 11, 24};
    d.buttonRow = 26;
    d.buttonColumn = 1.8f;
    d.buttonStep = 10.5f;
    d.hookCode = 50;
    return d;
}

long Number(const std::string& stored) { return std::strtol(stored.c_str(), nullptr, 10); }

std::string LeftTwo(int number) {
    char code[16];
    std::snprintf(code, sizeof code, "%-2i", number);
    return code;
}

}  // namespace

QVWTableCAUTRASP::QVWTableCAUTRASP()
    : CodeTableWindow(WindowDeclaration(), new QVObjCAUTRASP(ApplicationState::Current().CommonConnection())) {
    Construct();
}

std::string QVWTableCAUTRASP::BDigit(int position) {
    switch (position) {
    case 2: case 4: case 7: case 11: case 13: case 15: return "2";
    case 5: case 8: return "3";
    case 9: return "4";
    case 16: return " ";
    case 18: return "9";
    default: return "1";
    }
}

void QVWTableCAUTRASP::AddOwnControls() {
    AddTab("N.Tran.A");
    AddLabel({1, 9}, std::string("N.tran. A dal 2022"));
    std::vector<std::string> items2022;
    for (long digit = 1; digit <= 9; ++digit) items2022.emplace_back(QVObjCAUTRASP::Text2022(digit));
    list2022_ = AddList({20, 9, 90, 16}, items2022);
    Bind(FieldBinding::List(
        list2022_, "NATTRA2022",
        [](const std::string& stored) { return Number(stored) - 1 < 0 ? 5 : static_cast<int>(Number(stored) - 1); },
        [](int item) { return item + 1 == 6 ? std::string() : LeftTwo(item + 1); }, 0));
    AddLabel({1, 16}, std::string("Natura tran. B"));
    std::vector<std::string> itemsB;
    for (long position = 1; position <= QVObjCAUTRASP::BTexts; ++position) itemsB.emplace_back(QVObjCAUTRASP::TextB(position));
    listB_ = AddList({20, 16, 90, 25}, itemsB);
    Bind(FieldBinding::List(
        listB_, "DECTRANB",
        [](const std::string& stored) { return Number(stored) == 0 ? DefaultBItem : static_cast<int>(Number(stored) - 1); },
        [](int item) { return LeftTwo(item + 1); }, DefaultBItem));
    AddLabel({1, 3}, std::string("Natura tran. A"), 1);
    std::vector<std::string> items2021;
    for (int n = 8100; n <= 8108; ++n) items2021.emplace_back(GetMessageText(static_cast<unsigned short>(n)));
    list2021_ = AddList({20, 3, 76, 21}, items2021, 0, 1);
    Bind(FieldBinding::List(
        list2021_, "NATURATRAN",
        [](const std::string& stored) { return Number(stored) - 1 < 0 ? 0 : static_cast<int>(Number(stored) - 1); },
        [](int item) { return LeftTwo(item + 1); }, 0));
}

int QVWTableCAUTRASP::AddOwnButtons(float column, float row) {
    const CodeTableDeclaration& d = Declaration();
    auto* explode = new QVButtonEsplodi(this, QVCharRect(column, row, column + d.buttonWidth, row + 2));
    explode->Disable();
    float next = column + d.buttonStep;
    auto* navigator = new QVButton(
        QVButtonDescription{this, QVCharRect(next, row, next + d.buttonWidth, row + 2), "Navigatore", 7114, 7114}, 20085);
    navigator->Disable();
    return 2;
}

bool QVWTableCAUTRASP::StoreOwnFields() {
    // The B digit goes with the B position: kept with it, or that of the chosen entry.
    FieldBinding* b = FindBinding("DECTRANB");
    if (b == nullptr || !b->KeepsStored()) RecordColumns::Put(Record(), "BNATURATRA", BDigit(listB_->GetSelected() + 1));
    return true;
}
