#include "QVWTableTAGLIE.h"

#include "RecordColumns.h"

#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "framework/QVCharRect.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVTextField.h"
#include "tables/QVObjTAGLIE.h"

#include <cstdio>

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.codeColumn = "CODTAGLIA";
    d.descriptionColumn = "DESCRTAG";
    d.titleMessage = 10850;
    d.tabMessage = 10851;
    d.newSuffixMessage = 10856;
    d.blankCodeMessage = 10857;
    d.codeHelpMessage = 10852;
    d.descriptionHelpMessage = 10853;
    d.window = {0, 2, 79, 23};
    d.codeLabel = {2, 3};
    d.codeField = {16, 3};
    d.codeWidth = 2;
    d.codeMask = "XX";
    d.codeLookup = {19, 3, 20, 4};
    d.descriptionLabel = {2, 5};
    d.descriptionField = {16, 5};
    d.descriptionWidth = 25;
    d.descriptionLookup = {42, 5, 43, 6};
    d.statusBox = {46, 14, 62, 16};
    d.buttonRow = 17;
    d.hookCode = 94;
    return d;
}

int Bounded(long sizes) {
    if (sizes < 0) return 0;
    return sizes > QVWTableTAGLIE::MaxSizes ? QVWTableTAGLIE::MaxSizes : static_cast<int>(sizes);
}

std::string ColumnName(int index) {
    char name[24];
    std::snprintf(name, sizeof name, "TAGLIA%02d", index + 1);
    return name;
}

}  // namespace

QVWTableTAGLIE::QVWTableTAGLIE(long sizes)
    : CodeTableWindow(WindowDeclaration(), new QVObjTAGLIE(ApplicationState::Current().CompanyConnection())),
      sizes_(Bounded(sizes)) {
    Construct();
}

std::string QVWTableTAGLIE::StoredSize(const std::string& typed) {
    std::string size = typed.substr(0, 4);
    size.erase(size.find_last_not_of(' ') + 1);
    char stored[8];
    std::snprintf(stored, sizeof stored, "%4.4s", size.c_str());
    return stored;
}

void QVWTableTAGLIE::AddOwnControls() {
    AddLabel({2, 7}, 10854);
    Place(new QVGroupFrame(this, QVCharRect(2, 8, 64, sizes_ > 10 ? 13 : 11)));
    std::string help = GetMessageText(10855);
    for (int i = 0; i < sizes_; ++i) {
        float column = 4 + 6 * static_cast<float>(i % 10);
        float row = i < 10 ? 9 : 11;
        QVTextField* field = AddField({column, row}, 4, "XXXX");
        field->SetHelpText(help);
        sizeFields_.push_back(field);
    }
}

void QVWTableTAGLIE::ShowOwnFields() {
    for (int i = 0; i < SizeCount(); ++i) SizeField(i)->SetText(RecordColumns::Get(Record(), ColumnName(i).c_str()));
}

bool QVWTableTAGLIE::StoreOwnFields() {
    for (int i = 0; i < SizeCount(); ++i)
        RecordColumns::Put(Record(), ColumnName(i).c_str(), StoredSize(SizeField(i)->GetText()));
    return true;
}
