#include "QVWTableTABUBICA.h"

#include "appstate/ApplicationState.h"
#include "coretables/QVObjGRUPMERC.h"
#include "coretables/QVObjGRUPMERCFamily.h"
#include "coretables/QVObjGRUPMERCSubfamily.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/SqlCondition.h"
#include "db/TextAndAmount.h"
#include "framework/CustomisationHooks.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButtonCancella.h"
#include "framework/QVButtonCerca.h"
#include "framework/QVButtonCercaPlus.h"
#include "framework/QVButtonFine.h"
#include "framework/QVButtonGuida.h"
#include "framework/QVButtonNuovo.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVDisplayApplication.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVLabel.h"
#include "framework/QVLookupButton.h"
#include "framework/QVTextField.h"
#include "warehouse/QVObjANAMAGA.h"
#include "warehouse/QVObjCount.h"
#include "warehouse/QVObjTABMAGAZ.h"
#include "warehouse/QVObjTABUBICA.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int TitleMessage = 10450;
constexpr int TabMessage = 10451;
constexpr int NewSuffix = 10452;
constexpr int BlankCode = 10453;
constexpr int WarehouseLabel = 10454;
constexpr int WarehouseHelp = 10455;
constexpr int ArticleFromLabel = 10456;
constexpr int ArticleFromHelp = 10457;
constexpr int ArticleToLabel = 10458;
constexpr int ArticleToHelp = 10459;
constexpr int UnloadsCaption = 10460;
constexpr int LoadsCaption = 10461;
constexpr int GroupFromLabel = 10462;
constexpr int GroupFromHelp = 10463;
constexpr int GroupToLabel = 10464;
constexpr int GroupToHelp = 10465;
constexpr int InactiveWarehouse = 10466;
constexpr int UnknownWarehouse = 10467;
constexpr int BlankWarehouse = 10468;
constexpr int GroupRange[3] = {10469, 10470, 10471};
constexpr int ArticleRangeAtFrom[3] = {10472, 10473, 10474};
constexpr int UnknownArticleFrom = 10475;
constexpr int InactiveArticle = 10476;
constexpr int ArticleRangeAtTo[3] = {10477, 10478, 10479};
constexpr int UnknownArticleTo = 10480;
constexpr int HeadingWithoutGroups = 10481;
constexpr int HeadingWithGroups = 10482;
constexpr int SaveHook = 76;
constexpr int DeleteVeto = 303;

const char* const LevelColumns[QVWTableTABUBICA::MaxLevels] = {"PIANO", "CORRIDOIO", "FILA", "SCAFFALE", "PIANOSCAFF"};

// The goods-group field of each depth: its mask and the column of its lookup button.
struct GroupShape {
    const char* mask;
    float lookupColumn;
};
constexpr GroupShape GroupShapes[3] = {{"XXX", 23}, {"XXX.XXX", 27}, {"XXX.XXX.XXX", 31}};

bool Flag(int option) { return ApplicationState::Current().CompanyOptions().Flag(option); }

std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The level columns of the location record, in level order.
char* LevelColumn(QVObjTABUBICA& record, int i) {
    char* const columns[QVWTableTABUBICA::MaxLevels] = {record.PIANO, record.CORRIDOIO, record.FILA, record.SCAFFALE,
                                                         record.PIANOSCAFF};
    return columns[i];
}

template <size_t N>
void Put(char (&column)[N], const std::string& value) {
    std::snprintf(column, N, "%.*s", static_cast<int>(N - 1), value.c_str());
}

}  // namespace

QVWTableTABUBICA::QVWTableTABUBICA(long levels, const std::vector<std::string>& captions)
    : RowFormWindow(QVCharRect(0, 2, 79, 24)) {
    ApplicationState& state = ApplicationState::Current();
    managed_ = Flag(10008);
    severalWarehouses_ = Flag(10001);
    if (managed_) {
        depth_ = Flag(10005) ? 0 : -1;
        if (Flag(10006)) ++depth_;
        if (Flag(10007)) ++depth_;
        if (depth_ < 0 || depth_ > 2) depth_ = 3;
        const double width = state.CompanyOptions().Number(10600);
        articleWidth_ = width > 0 && width <= 30 ? static_cast<int>(width) : 30;
        numericArticles_ = Flag(10604);
    }
    SetWindowCursor(this, 4);
    baseTitle_ = Text(TitleMessage).substr(0, 63);
    // The layout holds five levels at most.
    levels_ = static_cast<int>(std::clamp(levels, 0L, static_cast<long>(MaxLevels)));
    locations_ = std::make_unique<QVObjTABUBICA>(state.CompanyConnection(), severalWarehouses_, false);
    if (managed_) {
        if (severalWarehouses_) warehouses_ = std::make_unique<QVObjTABMAGAZ>(state.CompanyConnection(), true, true);
        articles_ = std::make_unique<QVObjANAMAGA>(state.CompanyConnection(), state.CommonConnection(), articleWidth_,
                                                   numericArticles_ ? "N" : "A", '1', 6);
    }
    BuildMainPage(captions);
    if (managed_) BuildOptionsPage();
    BuildButtons();
    ResetForm();
    AttachPagePanel(0, warehouse_ != nullptr ? warehouse_ : code_);
    if (managed_) AttachPagePanel(1, articleFrom_);
    SetCurrentField(warehouse_ != nullptr ? warehouse_ : code_);
    SetLayoutInProgress(false);
    Show();
    SetWindowCursor(this, 0);
}

QVWTableTABUBICA::~QVWTableTABUBICA() = default;

QVTextField* QVWTableTABUBICA::AddField(int page, float column, float row, float width, const std::string& mask, int id) {
    auto* field = new QVTextField(this, QVCharPoint(column, row), width, mask);
    if (id != 0) field->SetId(id);
    AddToPage(page, field);
    return field;
}

void QVWTableTABUBICA::AddLabel(int page, float column, float row, const std::string& text) {
    AddToPage(page, new QVLabel(this, QVCharPoint(column, row), text));
}

void QVWTableTABUBICA::AddLookup(int page, float left, float row, QVTextField* field, QVTextField* source, int key) {
    AddToPage(page, new QVLookupButton(this, QVCharRect(left, row, left + 1, row + 1), field, source, key, 0));
}

void QVWTableTABUBICA::BuildMainPage(const std::vector<std::string>& captions) {
    AddTab(Text(TabMessage));
    if (managed_ && severalWarehouses_) {
        AddLabel(0, 3, 2, Text(WarehouseLabel));
        warehouse_ = AddField(0, 15, 2, 3, "XXX", WarehouseId);
        warehouse_->SetHelpText(Text(WarehouseHelp));
        warehouse_->SetSearchObject(warehouses_.get());
        AddLookup(0, 26, 2, warehouse_, warehouse_, 0);
        warehouseDescription_ = AddField(0, 30, 2, 40, std::string(40, 'X'));
        warehouseDescription_->Disable();
        AddLookup(0, 71, 2, warehouse_, warehouseDescription_, 0);
        warehouses_->LocatedOnly = true;
    }
    AddLabel(0, 3, 4, Text(1));
    code_ = AddField(0, 15, 4, 10, "XXXXXXXXXX", CodeFieldId);
    code_->SetSearchObject(locations_.get());
    AddLookup(0, 26, 4, code_, code_, managed_ ? 1 : 0);
    if (managed_) {
        description_ = AddField(0, 30, 4, 40, std::string(40, 'X'));
        AddLookup(0, 71, 4, code_, description_, 0);
    }
    const float bottom = FrameBottom();
    AddToPage(0, new QVGroupFrame(this, QVCharRect(2, 5, 70, bottom)));
    for (int i = 0; i < levels_; ++i) {
        const float row = 4 + 2 * static_cast<float>(i + 1);
        const std::string caption = static_cast<size_t>(i) < captions.size() ? captions[static_cast<size_t>(i)] : "";
        AddLabel(0, 3, row, caption.substr(0, 20));
        levelFields_[static_cast<size_t>(i)] = AddField(0, 25, row, 4, "XXXX");
    }
    status_ = new QVCheckBox(this, QVCharRect(48, bottom - 2, 65, bottom - 1), StandardText(5), 1);
    AddToPage(0, status_);
}

void QVWTableTABUBICA::BuildOptionsPage() {
    AddTab("Opzioni");
    AddToPage(1, new QVGroupFrame(this, QVCharRect(1, 3, 78, 12)));
    const float l = static_cast<float>(articleWidth_);
    const std::string mask(static_cast<size_t>(articleWidth_), numericArticles_ ? '9' : 'X');
    AddLabel(1, 2, 4, Text(ArticleFromLabel));
    articleFrom_ = AddField(1, 19, 4, l, mask, ArticleFromId);
    articleFrom_->SetHelpText(Text(ArticleFromHelp));
    articleFrom_->SetSearchObject(articles_.get());
    AddLookup(1, l + 20, 4, articleFrom_, articleFrom_, 1);
    articleFromDescription_ = AddField(1, l + 24, 4, 30, std::string(30, 'X'));
    articleFromDescription_->Disable();
    AddLookup(1, l + 55, 4, articleFrom_, articleFromDescription_, 0);
    AddLabel(1, 2, 6, Text(ArticleToLabel));
    articleTo_ = AddField(1, 19, 6, l, mask, ArticleToId);
    articleTo_->SetHelpText(Text(ArticleToHelp));
    articleTo_->SetSearchObject(articles_.get());
    AddLookup(1, l + 20, 6, articleTo_, articleTo_, 1);
    articleToDescription_ = AddField(1, l + 24, 6, 30, std::string(30, 'X'));
    articleToDescription_->Disable();
    AddLookup(1, l + 55, 6, articleTo_, articleToDescription_, 0);
    AddLabel(1, 2, 2, Text(depth_ == 3 ? HeadingWithoutGroups : HeadingWithGroups));
    if (depth_ <= 2) BuildGroupFields();
    unloadsBlocked_ = new QVCheckBox(this, QVCharRect(2, 15, 15, 16), Text(UnloadsCaption), 0);
    AddToPage(1, unloadsBlocked_);
    loadsBlocked_ = new QVCheckBox(this, QVCharRect(20, 15, 35, 16), Text(LoadsCaption), 0);
    AddToPage(1, loadsBlocked_);
}

void QVWTableTABUBICA::BuildGroupFields() {
    QVDbase* company = ApplicationState::Current().CompanyConnection();
    if (depth_ == 0)
        groups_ = std::make_unique<QVObjGRUPMERC>(company, true, 6, "");
    else if (depth_ == 1)
        groups_ = std::make_unique<QVObjGRUPMERCFamily>(company, true, 6, "");
    else
        groups_ = std::make_unique<QVObjGRUPMERCSubfamily>(company, true, 6, "");
    const GroupShape& shape = GroupShapes[depth_];
    const std::string mask = shape.mask;
    const float width = static_cast<float>(mask.size());
    AddLabel(1, 2, 8, Text(GroupFromLabel));
    groupFrom_ = AddField(1, 19, 8, width, mask, GroupFromId);
    groupFrom_->SetHelpText(Text(GroupFromHelp));
    groupFrom_->SetSearchObject(groups_.get());
    AddLookup(1, shape.lookupColumn, 8, groupFrom_, groupFrom_, 1);
    groupFromDescription_ = AddField(1, 36, 8, 37, std::string(37, 'X'));
    groupFromDescription_->Disable();
    AddLookup(1, 74, 8, groupFrom_, groupFromDescription_, 0);
    AddLabel(1, 2, 10, Text(GroupToLabel));
    groupTo_ = AddField(1, 19, 10, width, mask, GroupToId);
    groupTo_->SetHelpText(Text(GroupToHelp));
    groupTo_->SetSearchObject(groups_.get());
    AddLookup(1, shape.lookupColumn, 10, groupTo_, groupTo_, 1);
    groupToDescription_ = AddField(1, 36, 10, 37, std::string(37, 'X'));
    groupToDescription_->Disable();
    AddLookup(1, 74, 10, groupTo_, groupToDescription_, 0);
    groupFrom_->SetText("");
    emptyGroupText_ = groupFrom_->GetText();
}

void QVWTableTABUBICA::BuildButtons() {
    BuildButtonRow(18, code_);
}

void QVWTableTABUBICA::SetWarehouseFilter() {
    locations_->SetWarehouseFilter(warehouse_ != nullptr ? warehouse_->GetText().c_str() : "");
}

void QVWTableTABUBICA::ResetForm() {
    QVWindow::ResetForm();
    DeleteButton()->Disable();
    SaveButton()->Disable();
    editing_ = false;
    SetModeText(StandardText(3));
    SetTitle(baseTitle_ + Text(NewSuffix));
    locations_->ClearRecord();
    for (int i = 0; i < levels_; ++i) levelFields_[static_cast<size_t>(i)]->SetText(LevelColumn(*locations_, i));
    code_->SetText(locations_->CODUBICA);
    status_->SetValue(locations_->STATO[0] == 'S' ? 1 : 0);
    lastCode_.clear();
    if (!managed_) return;
    // The warehouse stays for the next location.
    if (warehouse_ != nullptr) SetWarehouseFilter();
    if (groupFrom_ != nullptr) {
        groupFrom_->SetText(emptyGroupText_);
        groupTo_->SetText(emptyGroupText_);
        groupFromDescription_->SetText("");
        groupToDescription_->SetText("");
        groupFromKey_.clear();
        groupToKey_.clear();
    }
    loadsBlocked_->SetValue(locations_->BLOCCOCARI[0] == 'S' ? 1 : 0);
    unloadsBlocked_->SetValue(locations_->BLOCCOSCAR[0] == 'S' ? 1 : 0);
    for (QVTextField* field : {articleFrom_, articleTo_, articleFromDescription_, articleToDescription_, description_})
        field->SetText("");
}

void QVWTableTABUBICA::Refuse(QVTextField* field, const std::string& first, const std::string& second,
                              const std::string& third) {
    SetWindowCursor(this, 0);
    ShowMessage(this, first.c_str(), second.c_str(), third.c_str());
    SetCurrentField(field);
}

void QVWTableTABUBICA::DoCommand(int id, long argument) {
    switch (id) {
    case CodeFieldId:
        CodeExit(argument);
        return;
    case WarehouseId:
        WarehouseCheck();
        return;
    case ArticleFromId:
    case ArticleToId:
        if (managed_) ArticleCheck(id == ArticleFromId);
        return;
    case GroupFromId:
    case GroupToId:
        if (groupFrom_ != nullptr) GroupCheck(id == GroupFromId);
        return;
    default:
        RowFormWindow::DoCommand(id, argument);
    }
}

std::string QVWTableTABUBICA::KeyText() const {
    // The fields give their text without trailing blanks: the warehouse and the code are padded to
    // their widths, as they are stored.
    char key[32];
    if (managed_)
        std::snprintf(key, sizeof key, "%-3.3s%-10.10s", warehouse_ != nullptr ? warehouse_->GetText().c_str() : " ",
                      code_->GetText().c_str());
    else
        std::snprintf(key, sizeof key, "%-10.10s", code_->GetText().c_str());
    return key;
}

void QVWTableTABUBICA::CodeExit(long argument) {
    if (argument == -1) return;
    const std::string code = code_->GetText();
    if (code == lastCode_) return;
    lastCode_ = code;
    SetWindowCursor(this, 4);
    if (managed_) SetWarehouseFilter();
    const std::string key = KeyText();
    if (locations_->FindByCode(key.c_str())) {
        KeepShownRow(locations_.get(), key);
        ShowFoundRow(argument);
    } else {
        // The row shown before is not this row: the next save starts from the cleared record.
        locations_->ClearRecord();
        SetModeText(StandardText(3));
        SetTitle(baseTitle_ + Text(NewSuffix));
        DeleteButton()->Disable();
        editing_ = false;
    }
    if (IsBlank(code.c_str())) {
        SaveButton()->Disable();
    } else {
        SaveButton()->Enable();
        lastCode_ = code;
    }
    SetWindowCursor(this, 0);
}

void QVWTableTABUBICA::ShowFoundRow(long argument) {
    locations_->Lock();
    // The record's values are taken before the field checks below look other rows up.
    QVObjTABUBICA& row = *locations_;
    for (int i = 0; i < levels_; ++i) levelFields_[static_cast<size_t>(i)]->SetText(LevelColumn(row, i));
    const std::string status = row.STATO;
    const std::string code = row.CODUBICA;
    if (managed_) {
        description_->SetText(row.DESCRIZION);
        const std::string warehouse = row.VAVEVOZED;
        const std::string groupFrom = row.GRUPPINI;
        const std::string groupTo = row.GRUPPFIN;
        const std::string articleFrom = row.ARTINI;
        const std::string articleTo = row.ARTFIN;
        loadsBlocked_->SetValue(row.BLOCCOCARI[0] == 'S' ? 1 : 0);
        unloadsBlocked_->SetValue(row.BLOCCOSCAR[0] == 'S' ? 1 : 0);
        if (warehouse_ != nullptr) {
            warehouse_->SetText(warehouse);
            if (!IsBlank(warehouse.c_str())) DoCommand(WarehouseId, argument);
        }
        if (groupFrom_ != nullptr) {
            ShowGroup(groupFrom_, groupFrom.c_str(), GroupFromId, argument);
            ShowGroup(groupTo_, groupTo.c_str(), GroupToId, argument);
        }
        articleFrom_->SetText(articles_->FormatCode(articleFrom.c_str()));
        DoCommand(ArticleFromId, argument);
        articleTo_->SetText(articles_->FormatCode(articleTo.c_str()));
        DoCommand(ArticleToId, argument);
    }
    status_->SetValue(status[0] == 'S' ? 1 : 0);
    SetModeText(StandardText(4));
    SetTitle(baseTitle_ + Trimmed(code));
    DeleteButton()->Enable();
    SetModified(0);
    editing_ = true;
}

// A stored group key shown with the dots of the depth; a blank key leaves the field as it is.
void QVWTableTABUBICA::ShowGroup(QVTextField* field, const char* stored, int id, long argument) {
    if (IsBlank(stored)) return;
    const std::string key = stored;
    auto part = [&](size_t i) { return key.size() > 3 * i ? key.substr(3 * i, 3) : std::string(); };
    char shown[16];
    if (depth_ == 0)
        std::snprintf(shown, sizeof shown, "%3.3s", part(0).c_str());
    else if (depth_ == 1)
        std::snprintf(shown, sizeof shown, "%3.3s.%3.3s", part(0).c_str(), part(1).c_str());
    else
        std::snprintf(shown, sizeof shown, "%3.3s.%3.3s.%3.3s", part(0).c_str(), part(1).c_str(), part(2).c_str());
    field->SetText(shown);
    DoCommand(id, argument);
}

bool QVWTableTABUBICA::WarehouseCheck() {
    SetWindowCursor(this, 4);
    if (warehouse_ == nullptr) {
        SetWindowCursor(this, 0);
        return true;
    }
    const std::string code = warehouse_->GetText();
    if (IsBlank(code.c_str())) {
        Refuse(warehouse_, "", Text(BlankWarehouse));
        return false;
    }
    if (!warehouses_->FindByCode(code.c_str())) {
        warehouseDescription_->SetText("");
        Refuse(warehouse_, "", Text(UnknownWarehouse));
        return false;
    }
    if (warehouses_->UBICAZ_SN[0] != 'S') {
        warehouseDescription_->SetText("");
        Refuse(warehouse_, "", "Vavevozed non gestito a ubicazioni");
        return false;
    }
    locations_->SetWarehouseFilter(code.c_str());
    if (warehouses_->STATO[0] != 'S') {
        warehouseDescription_->SetText("");
        Refuse(warehouse_, "", Text(InactiveWarehouse));
        return false;
    }
    warehouseDescription_->SetText(warehouses_->DESCRMAGAZ);
    SetWindowCursor(this, 0);
    return true;
}

bool QVWTableTABUBICA::ArticleCheck(bool from) {
    QVTextField* field = from ? articleFrom_ : articleTo_;
    QVTextField* described = from ? articleFromDescription_ : articleToDescription_;
    const std::string fromText = articleFrom_->GetText();
    const std::string toText = articleTo_->GetText();
    const bool fromEmpty = articles_->IsCodeEmpty(fromText.c_str());
    const bool toEmpty = articles_->IsCodeEmpty(toText.c_str());
    if (!fromEmpty && !toEmpty && fromText > toText) {
        const int* lines = from ? ArticleRangeAtFrom : ArticleRangeAtTo;
        Refuse(articleFrom_, Text(lines[0]), Text(lines[1]), Text(lines[2]));
        return false;
    }
    if (fromEmpty || toEmpty) articleFromDescription_->SetText(" ");
    if (from ? fromEmpty : toEmpty) {
        described->SetText(" ");
        SetWindowCursor(this, 0);
        return true;
    }
    SetWindowCursor(this, 4);
    field->SetText(articles_->FormatCode(field->GetText().c_str()));
    const std::string key = articles_->FormatCodeKey(field->GetText().c_str());
    if (!articles_->FindByCode(key.c_str())) {
        SetWindowCursor(this, 0);
        ShowMessage(this, "", Text(from ? UnknownArticleFrom : UnknownArticleTo).c_str(), "");
        described->SetText(" ");
        FocusField(field);
        return false;
    }
    if (articles_->STATO[0] != 'S') {
        described->SetText("");
        Refuse(field, "", Text(InactiveArticle));
        return false;
    }
    described->SetText(articles_->DESCRIZION);
    SetWindowCursor(this, 0);
    return true;
}

std::string QVWTableTABUBICA::GroupKey(const std::string& text) const {
    auto part = [&](size_t from) { return text.size() > from ? text.substr(from, 3) : std::string(); };
    char key[16];
    if (depth_ == 0)
        std::snprintf(key, sizeof key, "%3.3s", part(0).c_str());
    else if (depth_ == 1)
        std::snprintf(key, sizeof key, "%3.3s%3.3s", part(0).c_str(), part(4).c_str());
    else
        std::snprintf(key, sizeof key, "%3.3s%3.3s%3.3s", part(0).c_str(), part(4).c_str(), part(8).c_str());
    return key;
}

bool QVWTableTABUBICA::CheckGroupCode(const std::string& text) {
    currentGroupKey_.clear();
    groupDescription_.clear();
    if (IsBlank(text.c_str()) || text == emptyGroupText_) return true;
    const std::string fromText = groupFrom_->GetText();
    const std::string toText = groupTo_->GetText();
    if (fromText != emptyGroupText_ && toText != emptyGroupText_ && fromText > toText) {
        SetWindowCursor(this, 0);
        ShowMessage(this, Text(GroupRange[0]).c_str(), Text(GroupRange[1]).c_str(), Text(GroupRange[2]).c_str());
        return false;
    }
    SetWindowCursor(this, 4);
    currentGroupKey_ = GroupKey(text);
    if (groups_->FindByCode(currentGroupKey_.c_str())) groupDescription_ = groups_->DESCRIZION;
    SetWindowCursor(this, 0);
    return true;
}

bool QVWTableTABUBICA::GroupCheck(bool from) {
    QVTextField* field = from ? groupFrom_ : groupTo_;
    if (!CheckGroupCode(field->GetText())) {
        SetCurrentField(field);
        return false;
    }
    (from ? groupFromDescription_ : groupToDescription_)->SetText(groupDescription_);
    (from ? groupFromKey_ : groupToKey_) = currentGroupKey_;
    return true;
}

bool QVWTableTABUBICA::CanDelete(const std::string& code) {
    // The code as the movements store it: padded to its ten characters.
    char condition[64];
    std::snprintf(condition, sizeof condition, "%-10.10s", code.c_str());
    SqlCondition where("UBICAZIONE='%s'", condition);
    long count = -1;
    if (!where.Overflowed()) {
        QVObjCount counter(ApplicationState::Current().CompanyConnection(), "MOVIMAG", "*", false);
        count = counter.GetCount(where.Text());
    }
    if (count == 0) return true;
    SetWindowCursor(this, 0);
    ShowMessage(this, "Esistono movimenti di zodareino", "con questa ubicazione.", "Impossibile cancellare.");
    return false;
}

void QVWTableTABUBICA::SaveRow() {
    if (IsBlank(code_->GetText().c_str())) {
        ShowMessage(this, "", Text(BlankCode).c_str(), "");
        SaveButton()->Disable();
        DeleteButton()->Disable();
        FocusField(code_);
        return;
    }
    SetWindowCursor(this, 4);
    if (code_->GetText() != lastCode_) DoCommand(CodeFieldId, SaveLookUp);
    if (!CheckAllFields()) {
        SetWindowCursor(this, 0);
        return;
    }
    Conclude(SaveForm(locations_.get(), editing_, [this]() { StoreRecord(); }), locations_.get(), SaveHook, false);
}

void QVWTableTABUBICA::StoreRecord() {
    QVObjTABUBICA& row = *locations_;
    ApplicationState& state = ApplicationState::Current();
    Put(row.CODUBICA, code_->GetText());
    for (int i = 0; i < levels_; ++i)
        std::snprintf(LevelColumn(row, i), 5, "%s", levelFields_[static_cast<size_t>(i)]->GetText().c_str());
    Put(row.STATO, status_->GetValue() ? "S" : "N");
    Put(row.UTENTE, state.UserCode());
    Put(row.ULT_AGG, state.Today());
    if (!managed_) return;
    Put(row.DESCRIZION, description_->GetText());
    if (warehouse_ != nullptr) {
        Put(row.VAVEVOZED, warehouse_->GetText());
        SetWarehouseFilter();
    }
    if (groupFrom_ != nullptr) {
        Put(row.GRUPPINI, groupFromKey_ == emptyGroupText_ ? std::string() : groupFromKey_);
        Put(row.GRUPPFIN, groupToKey_ == emptyGroupText_ ? std::string() : groupToKey_);
    }
    Put(row.ARTINI, std::string(articles_->FormatCodeKey(articleFrom_->GetText().c_str())));
    Put(row.ARTFIN, std::string(articles_->FormatCodeKey(articleTo_->GetText().c_str())));
    Put(row.BLOCCOSCAR, unloadsBlocked_->GetValue() ? "S" : "N");
    Put(row.BLOCCOCARI, loadsBlocked_->GetValue() ? "S" : "N");
}

void QVWTableTABUBICA::DeleteRow() {
    if (!editing_) return;
    SetWindowCursor(this, 4);
    if (managed_ && !CanDelete(code_->GetText())) return;
    if (!HookDeleteObject(locations_.get(), DeleteVeto)) {
        SetWindowCursor(this, 0);
        return;
    }
    if (!AskConfirmation(this, StandardText(7).c_str())) {
        SetCurrentField(DeleteButton());
        SetWindowCursor(this, 0);
        return;
    }
    if (!RefindShownRow(locations_.get())) return;
    Conclude(DeleteInTransaction(locations_.get()), locations_.get(), SaveHook, true);
}

QVObject* QVWTableTABUBICA::StreamRecord() const { return locations_.get(); }
