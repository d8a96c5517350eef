#include "ClassificationWindow.h"

#include "RecordColumns.h"

#include "db/TextAndAmount.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButton.h"
#include "framework/QVListButton.h"
#include "framework/QVTextField.h"
#include "tables/ClassificationRecord.h"

#include <cstdio>

ClassificationWindow::ClassificationWindow(const CodeTableDeclaration& declaration, const Levels& levels,
                                           ClassificationRecord* record, long count, std::vector<std::string> names)
    : CodeTableWindow(declaration, record), levels_info_(levels), count_(count), names_(std::move(names)) {}

ClassificationRecord* ClassificationWindow::Classifications() const { return static_cast<ClassificationRecord*>(Record()); }

void ClassificationWindow::AddOwnControls() {
    AddLabel({3, 3}, levels_info_.labelMessage);
    std::vector<std::string> entries;
    for (long i = 0; i < count_ && i < levels_info_.maxLevels && i < static_cast<long>(names_.size()); ++i)
        entries.push_back(names_[static_cast<size_t>(i)].substr(0, 20));
    levels_ = AddList({16, 3, 39, 10}, entries, LevelListId);
    Classifications()->SetTypeNames(entries);  // the list print names each row's level
    Classifications()->SetLevel(Level().c_str());
}

std::string ClassificationWindow::Level() const {
    int entry = levels_->GetSelected();
    char level[16];
    std::snprintf(level, sizeof level, "%1d", entry >= 0 && entry <= 9 ? entry : 0);
    return level;
}

void ClassificationWindow::DoCommand(int id, long argument) {
    switch (id) {
    case LevelListId:
        if (argument != -1) ChangeLevel();
        return;
    case 20007:
    case 20008:
        CodeTableWindow::DoCommand(id, argument);
        if (levels_info_.focusListAfterReset && !IsModifyMode() && !IsModified()) {
            SetCurrentField(levels_);
            FocusCurrentField();
        }
        return;
    default:
        CodeTableWindow::DoCommand(id, argument);
    }
}

void ClassificationWindow::ChangeLevel() {
    Classifications()->SetLevel(Level().c_str());
    if (IsBlank(CodeText().c_str())) {
        FocusCode();
        return;
    }
    SetWindowCursor(this, 4);
    SetLastCode(CodeText());
    if (Record()->FindByCode(CodeText().c_str()))
        ShowFoundRow();
    else
        ShowNotFound();
    SetWindowCursor(this, 0);
}

bool ClassificationWindow::StoreOwnFields() {
    RecordColumns::Put(Record(), "TIPOTAB", Level());
    return true;
}
