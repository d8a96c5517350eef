#include "QVUserFields.h"
#include "QVObjSearchLayout.h"
#include "Bell.h"
#include "CustomisationPlugin.h"
#include "DbCType.h"
#include "ErrorBox.h"
#include "FileLookup.h"
#include "FrameBridge.h"
#include "MessageCatalogue.h"
#include "MessageFunctions.h"
#include "Path.h"
#include "ProgramFolders.h"
#include "QVCharPoint.h"
#include "QVCharRect.h"
#include "QVDateField.h"
#include "QVDbase.h"
#include "QVFile.h"
#include "QVGroupFrame.h"
#include "QVLabel.h"
#include "QVNumberField.h"
#include "QVObject.h"
#include "QVTextField.h"
#include "QVWindow.h"
#include "ErrorSink.h"
#include "RecordSettings.h"
#include "TextAndAmount.h"
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {
constexpr int BadFileMessage = 54700;      // "Errore nel file %s.USR"
constexpr int BadColumnMessage = 54701;    // a column name refused
constexpr int TooManyFieldsMessage = 54702;
constexpr int NoRoomForPageMessage = 54703;
constexpr int PageFullMessage = 54706;
constexpr int InvalidDateMessage = 5835;

std::map<const CView*, QVUserFields*>& Registry() {
    static std::map<const CView*, QVUserFields*> registry;
    return registry;
}

// The number in positions from .. from + length - 1, read as the usual text-to-integer
// conversion reads it: leading blanks, a sign, then the digits up to the first other character
// (a field without digits reads as 0).
int Number(const std::string& line, size_t from, size_t length) {
    const std::string part = from < line.size() ? line.substr(from, length) : std::string();
    return std::atoi(part.c_str());
}

std::string Trimmed(std::string text) {
    const size_t end = text.find_last_not_of(' ');
    text.resize(end == std::string::npos ? 0 : end + 1);
    const size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

bool SafeColumnName(const std::string& name) {
    if (name.empty() || name.size() > static_cast<size_t>(QVUserFields::MaxColumnName)) {
        return false;
    }
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
            return false;
        }
    }
    return true;
}

// Whether the table has the column: a selection of it that returns no row must succeed. Inside a
// transaction a failed statement would end the transaction on some databases, so the name's form
// alone decides there.
bool ColumnExists(QVDbase* db, const char* table, const std::string& column) {
    if (!db || !table || db->InTransaction()) {
        return db && table;
    }
    const std::string sql = "SELECT " + column + " FROM " + table + " WHERE 1=0";
    ErrorSink::Handler previous = ErrorSink::SetHandler([](const std::string&) {});
    const bool ok = db->ExecuteDirect(sql.c_str());
    ErrorSink::SetHandler(previous);
    return ok;
}

std::string Message(int number) {
    const char* text = GetMessageText(static_cast<unsigned short>(number));
    return text ? text : "";
}
}  // namespace

QVUserFields::QVUserFields(QVWindow& window, const std::string& name)
    : window_(window), name_(name), record_(CommonConnection, name.c_str()), before_(CommonConnection, name.c_str()) {}

std::unique_ptr<QVUserFields> QVUserFields::Load(QVWindow& window, const std::string& name) {
    const std::string folder = ProgramFolder;
    auto at = [&folder](const std::string& file) { return folder.empty() ? file : Path::Join(folder, file); };
    std::string path = at(name + ".USR");
    std::string shown = name;
    if (!FileLookup::Exists(path)) {
        path = at(name + CurrentUserCode + ".USR");
        shown = name + CurrentUserCode;
        if (!FileLookup::Exists(path)) {
            return nullptr;
        }
    }
    std::unique_ptr<QVUserFields> fields(new QVUserFields(window, name));
    // The column names are handed to the record objects by address: the list never grows past this.
    fields->fields_.reserve(MaxFields);
    fields->shownName_ = shown;
    Registry()[&window] = fields.get();
    if (!fields->ReadLayout(path)) {
        char text[256];
        std::snprintf(text, sizeof text, Message(BadFileMessage).c_str(), shown.c_str());
        ErrorBox::Show(text);
    }
    return fields;
}

QVUserFields::~QVUserFields() {
    auto& registry = Registry();
    auto it = registry.find(&window_);
    if (it != registry.end() && it->second == this) {
        registry.erase(it);
    }
}

QVUserFields* QVUserFields::Of(const CView* window) {
    auto& registry = Registry();
    auto it = registry.find(window);
    return it == registry.end() ? nullptr : it->second;
}

bool QVUserFields::ReadLayout(const std::string& path) {
    QVFile file(path.c_str());
    char buffer[QVFile::LineSize];
    bool sound = true;
    bool pageFound = false;
    while (file.ReadLine(buffer) >= 0) {
        const std::string line = buffer;
        if (line.empty()) {
            continue;
        }
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
        if (!pageFound) {
            if (kind != 'L') {
                continue;
            }
            pageFound = true;
            if (window_.GetTabCount() >= QVForm::MaxTabs) {
                Report(NoRoomForPageMessage, shownName_);
                return true;
            }
            window_.AddTab(line.substr(1, MaxCaption));
            page_ = window_.GetTabCount() - 1;
            continue;
        }
        if (!AddLine(line)) {
            sound = false;
        }
    }
    return sound && pageFound;
}

bool QVUserFields::AddLine(const std::string& line) {
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
    if ((kind == 'T' || kind == 'A') && !PageHasRoom()) {
        return true;
    }
    switch (kind) {
    case 'T': {
        const int column = Number(line, 1, 2);
        const int row = Number(line, 3, 2);
        auto* label = new QVLabel(&window_, QVCharPoint(static_cast<float>(std::max(0, column)), static_cast<float>(std::max(0, row))),
                                  line.size() > 5 ? line.substr(5) : std::string());
        window_.AddToPage(page_, label);
        return column >= 0 && row >= 0;
    }
    case 'A': {
        const int values[] = {Number(line, 1, 2), Number(line, 3, 2), Number(line, 5, 2), Number(line, 7, 2)};
        auto cell = [&values](int i) { return static_cast<float>(std::max(0, values[i])); };
        window_.AddToPage(page_, new QVGroupFrame(&window_, QVCharRect(cell(0), cell(1), cell(2), cell(3))));
        return values[0] >= 0 && values[1] >= 0 && values[2] >= 0 && values[3] >= 0;
    }
    case 'I': return AddField(line, false);
    case 'D': return AddField(line, true);
    default: return true;
    }
}

bool QVUserFields::AddField(const std::string& line, bool boundLine) {
    if (line.size() < 2) {
        return false;
    }
    const char typeLetter = line[1];
    const char type = static_cast<char>(std::toupper(static_cast<unsigned char>(typeLetter)));
    if (type != 'D' && type != 'N' && type != 'T') {
        return true;
    }
    if (GetCount() >= MaxFields) {
        if (!tooManyReported_) {
            Report(TooManyFieldsMessage, shownName_);
            tooManyReported_ = true;
        }
        return true;
    }
    if (!PageHasRoom()) {
        return true;
    }
    bool sound = true;
    const int length = Number(line, 2, 2);
    const int decimals = Number(line, 4, 1);
    const int column = Number(line, 5, 2);
    const int row = Number(line, 7, 2);
    sound = length >= 0 && decimals >= 0 && column >= 0 && row >= 0;
    int table = -1;
    std::string columnName;
    size_t maskFrom = 9;
    if (boundLine) {
        table = Number(line, 9, 1);
        columnName = Trimmed(line.size() > 10 ? line.substr(10, 11) : std::string());
        maskFrom = 21;
        if (table < 1 || columnName.empty()) {
            sound = false;
            table = -1;
        } else if (!SafeColumnName(columnName)) {
            // The name would go into the record's SQL: refused, the field stays free.
            Report(BadColumnMessage, columnName);
            sound = false;
            table = -1;
            columnName.clear();
        }
    }
    if (type == 'D' && length != 8) {
        sound = false;
    }
    const int width = std::clamp(length, 1, QVObjQuery::ValueLength);
    const QVCharPoint at(static_cast<float>(std::max(0, column)), static_cast<float>(std::max(0, row)));
    QVTextField* control = nullptr;
    if (type == 'D') {
        control = new QVDateField(&window_, at, 10, true);
    } else if (type == 'N') {
        control = new QVNumberField(&window_, at, static_cast<float>(width), width, std::clamp(decimals, 0, 9));
    } else {
        control = new QVTextField(&window_, at, static_cast<float>(width), line.size() > maskFrom ? line.substr(maskFrom) : std::string(static_cast<size_t>(width), 'X'));
    }
    control->SetId(FirstId + GetCount());
    const bool enabled = std::isupper(static_cast<unsigned char>(typeLetter)) != 0;
    if (!enabled) {
        control->Disable();
    }
    window_.AddToPage(page_, control);
    if (enabled && !panelSet_) {
        window_.AttachPagePanel(page_, control);
        panelSet_ = true;
    }
    Field field;
    field.control = control;
    field.type = type;
    field.length = width;
    field.table = table;
    field.column = columnName;
    fields_.push_back(field);
    return sound;
}

bool QVUserFields::PageHasRoom() {
    if (static_cast<int>(window_.GetPageControls(page_).size()) < QVForm::MaxPageControls) {
        return true;
    }
    if (!pageFullReported_) {
        Report(PageFullMessage, shownName_);
        pageFullReported_ = true;
    }
    return false;
}

void QVUserFields::Report(int message, const std::string& detail) const {
    char text[256];
    std::snprintf(text, sizeof text, Message(message).c_str(), detail.c_str(), shownName_.c_str());
    ErrorBox::Show(text);
}

bool QVUserFields::AddColumns(QVObject* record, int tableNumber, int tableIndex) {
    bool all = true;
    for (int i = 0; i < GetCount(); ++i) {
        Field& field = fields_[static_cast<size_t>(i)];
        if (field.table != tableNumber) {
            continue;
        }
        if (!ColumnExists(record->GetConnection(), record->GetTableName(tableIndex), field.column)) {
            Report(BadColumnMessage, field.column);
            all = false;
            continue;
        }
        const size_t slot = static_cast<size_t>(i);
        if (field.type == 'N') {
            record->SetField(tableIndex, field.column.c_str(), DbCType::Double, &record_.numbers[slot], sizeof(double));
        } else {
            record->SetField(tableIndex, field.column.c_str(), DbCType::Char, record_.values[slot], field.length + 1);
        }
        field.bound = true;
    }
    return all;
}

void QVUserFields::ReadControl(int index, QVObjQuery& record) const {
    const Field& field = fields_[static_cast<size_t>(index)];
    char* text = record.values[index];
    if (field.type == 'D') {
        std::snprintf(text, QVObjQuery::ValueLength + 1, "%s", static_cast<QVDateField*>(field.control)->GetDate().c_str());
    } else if (field.type == 'N') {
        record.numbers[index] = static_cast<QVNumberField*>(field.control)->GetNumber();
        std::snprintf(text, QVObjQuery::ValueLength + 1, "%f", record.numbers[index]);
    } else {
        std::snprintf(text, static_cast<size_t>(field.length + 1), "%s", static_cast<QVTextField*>(field.control)->GetText().c_str());
    }
}

void QVUserFields::ShowControl(int index) {
    const Field& field = fields_[static_cast<size_t>(index)];
    const char* text = record_.values[index];
    if (field.type == 'D') {
        static_cast<QVDateField*>(field.control)->SetDate(IsBlank(text) ? std::string(8, ' ') : std::string(text));
    } else if (field.type == 'N') {
        static_cast<QVNumberField*>(field.control)->SetNumber(record_.numbers[index]);
    } else {
        static_cast<QVTextField*>(field.control)->SetText(text);
    }
}

void QVUserFields::StoreValues() {
    for (int i = 0; i < GetCount(); ++i) {
        if (fields_[static_cast<size_t>(i)].bound) {
            ReadControl(i, record_);
        }
    }
}

void QVUserFields::ShowValues(const std::string& key) {
    std::snprintf(record_.text1, sizeof record_.text1, "%s", key.c_str());
    for (int i = 0; i < GetCount(); ++i) {
        const Field& field = fields_[static_cast<size_t>(i)];
        if (!field.bound) {
            continue;
        }
        if (field.type == 'N') {
            std::snprintf(record_.values[i], QVObjQuery::ValueLength + 1, "%f", record_.numbers[i]);
        }
        ShowControl(i);
    }
    Raise(-1);
}

bool QVUserFields::Offer() {
    QVObject* record = &record_;
    if (FrameLoaded) {
        // The framework library reads and changes the fields by column name, through the layout
        // record bound to this record's buffers.
        QVObjSearchLayout layout(record_.GetConnection(), record_);
        return FrameSaveObject(&layout, -999) ? CustomisationPlugin::SaveObject(record, -1000)
                                              : FrameSaveObject(&layout, -1000);
    }
    return CustomisationPlugin::SaveObject(record, -1000);
}

void QVUserFields::Raise(int event) {
    if (fields_.empty() && page_ < 0) {
        return;
    }
    record_.currentIndex = event;
    for (int i = 0; i < GetCount(); ++i) {
        ReadControl(i, record_);
    }
    before_.CopyValues(record_);
    const bool accepted = Offer();
    if (accepted && event == -4) {
        for (int i = 0; i < GetCount(); ++i) {
            if (fields_[static_cast<size_t>(i)].bound) {
                const char type = fields_[static_cast<size_t>(i)].type;
                std::snprintf(record_.values[i], QVObjQuery::ValueLength + 1, "%s", type == 'D' ? "        " : "");
                record_.numbers[i] = 0;
            }
        }
    } else if (!accepted && event >= 0 && event < GetCount()) {
        Bell::Ring();
        window_.SetCurrentField(fields_[static_cast<size_t>(event)].control);
        window_.FocusCurrentField();
    }
    for (int i = 0; i < GetCount(); ++i) {
        if (std::strcmp(record_.values[i], before_.values[i]) != 0 || record_.numbers[i] != before_.numbers[i]) {
            ShowControl(i);
        }
    }
}

bool QVUserFields::FieldExit(int id) {
    const int index = id - FirstId;
    if (index < 0 || index >= GetCount()) {
        return false;
    }
    const Field& field = fields_[static_cast<size_t>(index)];
    if (field.type == 'D' && !static_cast<QVDateField*>(field.control)->Validate()) {
        ShowMessage(&window_, "", Message(InvalidDateMessage).c_str());
        window_.SetCurrentField(field.control);
        window_.FocusCurrentField();
        return true;
    }
    Raise(index);
    return true;
}

void QVUserFields::SearchRequest(int id) {
    const int index = id - FirstId;
    if (index < 0 || index >= GetCount()) {
        return;
    }
    record_.searchFlag = 1;
    Raise(index);
    record_.searchFlag = 0;
}
