#include "PrintForm.h"

#include "PrintMessages.h"
#include "kit/PrintDevice.h"
#include "platform/FileLookup.h"
#include "platform/Path.h"

#include <fstream>

namespace {

// The number in `width` characters from column `at`: leading spaces skipped, reading stops at the
// first character that is not a digit; columns past the end of the line read as nothing.
int NumberAt(const std::string& line, size_t at, size_t width) {
    int value = 0;
    size_t i = at;
    const size_t end = std::min(line.size(), at + width);
    while (i < end && line[i] == ' ') ++i;
    for (; i < end && line[i] >= '0' && line[i] <= '9'; ++i) value = value * 10 + (line[i] - '0');
    return value;
}

std::string TextFrom(const std::string& line, size_t at) { return at < line.size() ? line.substr(at) : std::string(); }

PrintColor Grey(int code) {
    const int level = 255 - 8 * code;
    return PrintRgb(level, level, level);
}

}  // namespace

void PrintForm::Clear() {
    commands_.clear();
    faults_.clear();
    lineCount_ = 0;
}

void PrintForm::Load(const std::vector<std::string>& lines) {
    Clear();
    for (const std::string& line : lines) Check(line, ++lineCount_);
}

void PrintForm::LoadFile(const std::string& path) {
    std::vector<std::string> lines;
    const std::string found = FileLookup::Resolve(path);
    if (!found.empty()) {
        std::ifstream in(found, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
    }
    Load(lines);
}

void PrintForm::Fault(int message, int number) { faults_.push_back(PrintMessages::Format(message, number)); }

void PrintForm::Check(const std::string& line, int number) {
    if (line.empty()) return;
    const char c = line[0];
    switch (c) {
    case 'B':
    case 'b':
        commands_.push_back({Kind::Bitmap, 0, NumberAt(line, 2, 4), NumberAt(line, 7, 4), NumberAt(line, 12, 4),
                             NumberAt(line, 17, 4), false, TextFrom(line, 22)});
        return;
    case 'L':
    case 'l':
    case 'R':
    case 'r': {
        if (line.size() < 23) {
            Fault(PrintMessages::FormSyntax, number);
            return;
        }
        const bool isLine = c == 'L' || c == 'l';
        const int parameter = NumberAt(line, 1, 2);
        if (isLine && parameter > 20) {
            Fault(PrintMessages::FormPen, number);
            return;
        }
        if (!isLine && !(parameter <= 15 || (parameter >= 20 && parameter <= 35))) {
            Fault(PrintMessages::FormFill, number);
            return;
        }
        commands_.push_back({isLine ? Kind::Line : Kind::Rectangle, parameter, NumberAt(line, 4, 4),
                             NumberAt(line, 9, 4), NumberAt(line, 14, 4), NumberAt(line, 19, 4), false, {}});
        return;
    }
    case 'T':
    case 't': {
        const int size = NumberAt(line, 1, 2);
        if (size > 30) {
            Fault(PrintMessages::FormFont, number);
            return;
        }
        commands_.push_back({Kind::Text, size, NumberAt(line, 4, 4), NumberAt(line, 9, 4), 0, 0, c == 'T',
                             TextFrom(line, 14)});
        return;
    }
    default:
        return;  // a comment
    }
}

void PrintForm::Draw(PrintDevice& device, int charWidth, int lineHeight, const std::string& folder) const {
    const auto X = [charWidth](int tenths) { return tenths * charWidth / 10; };
    const auto Y = [lineHeight](int tenths) { return tenths * lineHeight / 10; };
    int pen = 1;  // the outline of rectangles before the first line command
    for (const Command& command : commands_) {
        switch (command.kind) {
        case Kind::Bitmap: {
            std::string path = Path::Native(command.text);
            if (!path.empty() && path[0] != '/' && !folder.empty()) path = Path::Join(folder, path);
            const std::string found = FileLookup::Resolve(path);
            if (!found.empty()) device.DrawImage(found, X(command.x1), Y(command.y1), X(command.x2), Y(command.y2));
            break;
        }
        case Kind::Line:
            pen = command.parameter;
            device.DrawLine(X(command.x1), Y(command.y1), X(command.x2), Y(command.y2), pen);
            break;
        case Kind::Rectangle: {
            const bool outline = command.parameter <= 15;
            device.DrawRect(X(command.x1), Y(command.y1), X(command.x2), Y(command.y2),
                            Grey(outline ? command.parameter : command.parameter - 20), outline, pen);
            break;
        }
        case Kind::Text:
            device.SetFont(PrintFont{1, command.bold, false, command.parameter});
            device.DrawText(X(command.x1), Y(command.y1), command.text);
            break;
        }
    }
}
