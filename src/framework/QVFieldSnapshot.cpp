#include "QVFieldSnapshot.h"
#include "CWindow.h"
#include "NListButton.h"
#include "QVDateField.h"
#include "QVFile.h"
#include "QVForm.h"
#include "QVNumberField.h"
#include "QVRowList.h"
#include "QVTextField.h"
#include "QVToggleButton.h"
#include <cstdio>
#include <cstdlib>

namespace {
enum class Kind { None, Text, Date, Number, Toggle, ListButton, List };

Kind KindOf(CView* control) {
    const int id = control->GetId();
    if (id < 10000) {
        auto* field = dynamic_cast<QVTextField*>(control);
        const std::string mask = field ? field->GetMask() : std::string();
        if (mask.empty()) {
            return Kind::None;
        }
        if (mask[0] == 'X') {
            return Kind::Text;
        }
        if (mask.size() > 2 && mask[2] == '/') {
            return Kind::Date;
        }
        return mask[0] == '9' || mask[0] == '#' ? Kind::Number : Kind::None;
    }
    if ((id < 14000 || id == 16000) && dynamic_cast<QVToggleButton*>(control)) {
        return Kind::Toggle;
    }
    if (id >= 14000 && id < 15000 && dynamic_cast<NListButton*>(control)) {
        return Kind::ListButton;
    }
    if (id >= 15000 && id < 16000 && dynamic_cast<QVRowList*>(control)) {
        return Kind::List;
    }
    return Kind::None;
}

std::string Value(CView* control, Kind kind) {
    char text[64];
    switch (kind) {
    case Kind::Text: return static_cast<QVTextField*>(control)->GetText();
    case Kind::Date: return static_cast<QVDateField*>(control)->GetDate();
    case Kind::Number: {
        auto* number = dynamic_cast<QVNumberField*>(control);
        const double value = number ? number->GetNumber() : std::atof(static_cast<QVTextField*>(control)->GetText().c_str());
        std::snprintf(text, sizeof text, "%f", value);
        return text;
    }
    case Kind::Toggle: return static_cast<QVToggleButton*>(control)->GetValue() ? "1" : "0";
    case Kind::ListButton: std::snprintf(text, sizeof text, "%i", static_cast<NListButton*>(control)->GetSelected()); return text;
    case Kind::List: std::snprintf(text, sizeof text, "%i", static_cast<QVRowList*>(control)->GetSelection()); return text;
    case Kind::None: break;
    }
    return std::string();
}

void Restore(QVForm& form, CView* control, Kind kind, const std::string& value) {
    CWindow& window = form.Window();
    const int id = control->GetId();
    switch (kind) {
    case Kind::Text: static_cast<QVTextField*>(control)->SetText(value); break;
    case Kind::Date: static_cast<QVDateField*>(control)->SetDate(value); break;
    case Kind::Number:
        if (auto* number = dynamic_cast<QVNumberField*>(control)) {
            number->SetNumber(std::atof(value.c_str()));
        } else {
            auto* field = static_cast<QVTextField*>(control);
            char text[64];
            std::snprintf(text, sizeof text, "%*ld", static_cast<int>(std::min<size_t>(field->GetMask().size(), 40)),
                          static_cast<long>(std::atof(value.c_str())));
            field->SetText(text);
        }
        break;
    case Kind::Toggle:
        static_cast<QVToggleButton*>(control)->SetValue(value == "1" ? 1 : 0);
        if (value == "1") {
            window.DoCommand(id, -888);
        }
        return;
    case Kind::ListButton:
    case Kind::List: {
        const int index = std::atoi(value.c_str());
        if (index < 0) {
            return;
        }
        if (kind == Kind::ListButton) {
            static_cast<NListButton*>(control)->SetSelected(index);
        } else {
            static_cast<QVRowList*>(control)->SetSelection(index);
        }
        window.DoCommand(id, -888);
        return;
    }
    case Kind::None: return;
    }
    window.DoCommand(id, -888);
}
}  // namespace

int QVFieldSnapshot::ControlCount(const QVForm& form) {
    int count = 0;
    for (int page = 1; page <= form.GetTabCount(); ++page) {
        const size_t size = form.GetPageControls(page - 1).size();
        count += size >= static_cast<size_t>(QVForm::MaxPageControls) ? 0 : static_cast<int>(size);
    }
    return count;
}

std::string QVFieldSnapshot::PageLine(const QVForm& form, int page) {
    std::string line;
    const auto& controls = form.GetPageControls(page - 1);
    for (size_t i = 0; i < controls.size(); ++i) {
        const Kind kind = KindOf(controls[i]);
        if (kind == Kind::None) {
            continue;
        }
        line += Value(controls[i], kind);
        line += ValueEnd;
        line += std::to_string(i) + " ";
    }
    line += LineEnd;
    return line;
}

bool QVFieldSnapshot::Save(QVForm& form, const std::string& path) {
    std::remove(path.c_str());
    QVFile file(path.c_str());
    if (!file.IsOpen()) {
        return false;
    }
    const std::string header = std::to_string(ControlCount(form)) + ValueEnd + Version + LineEnd;
    bool written = file.WriteLine(header.c_str()) >= 0;
    for (int page = 1; page <= form.GetTabCount(); ++page) {
        written = file.WriteLine(PageLine(form, page).c_str()) >= 0 && written;
    }
    return written;
}

void QVFieldSnapshot::ApplyLine(QVForm& form, int page, const std::string& line) {
    const auto& controls = form.GetPageControls(page - 1);
    size_t at = 0;
    while (at < line.size() && line[at] != LineEnd) {
        const size_t valueEnd = line.find(ValueEnd, at);
        if (valueEnd == std::string::npos) {
            return;
        }
        const size_t indexEnd = line.find(' ', valueEnd + 1);
        if (indexEnd == std::string::npos) {
            return;
        }
        const std::string value = line.substr(at, valueEnd - at);
        const int index = std::atoi(line.substr(valueEnd + 1, indexEnd - valueEnd - 1).c_str());
        at = indexEnd + 1;
        // An entry past the page's controls belongs to another layout: it is skipped.
        if (index < 0 || static_cast<size_t>(index) >= controls.size()) {
            continue;
        }
        CView* control = controls[static_cast<size_t>(index)];
        Restore(form, control, KindOf(control), value);
    }
}

bool QVFieldSnapshot::Load(QVForm& form, const std::string& path) {
    bool valid = false;
    {
        QVFile file(path.c_str());
        char buffer[QVFile::LineSize];
        if (file.ReadLine(buffer) > 0) {
            const std::string header = buffer;
            const size_t separator = header.find_first_of(std::string{ValueEnd, LineEnd});
            const size_t end = header.find(LineEnd, separator == std::string::npos ? 0 : separator + 1);
            valid = separator != std::string::npos && separator > 0 && end != std::string::npos &&
                    std::atoi(header.substr(0, separator).c_str()) == ControlCount(form) &&
                    header.substr(separator + 1, end - separator - 1) == Version;
        }
        for (int page = 1; valid && page <= form.GetTabCount(); ++page) {
            if (file.ReadLine(buffer) < 0) {
                break;
            }
            ApplyLine(form, page, buffer);
        }
    }
    if (!valid) {
        std::remove(path.c_str());
    }
    return valid;
}
