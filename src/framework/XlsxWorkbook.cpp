#include "XlsxWorkbook.h"

#include "Cp1252.h"
#include "MessageCatalogue.h"
#include "Path.h"
#include "PrintfFormat.h"
#include "RegularFile.h"
#include "ServiceMessages.h"
#include "ShellServices.h"
#include "TempFileName.h"

#include <xlsxwriter.h>

#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

enum Message : unsigned short {
    Caption = 54302,     // the office bridge's caption
    WriteFailed = 54303  // "Impossibile scrivere il file %s: %s"
};

constexpr int MaxColumn = 78;
constexpr int MaxRow = 1048576;
constexpr size_t MaxCellCharacters = 32767;
constexpr size_t MaxSheetNameCharacters = 31;

bool IsCell(int column, int row) { return column >= 1 && column <= MaxColumn && row >= 1 && row <= MaxRow; }

// Characters, not bytes, of a UTF-8 text.
size_t Characters(const std::string& utf8) {
    size_t count = 0;
    for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
    return count;
}

// Removes a file on every way out of the scope that holds it.
class ScratchFile {
public:
    explicit ScratchFile(std::string path) : path_(std::move(path)) {}
    ~ScratchFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

private:
    std::string path_;
};

}  // namespace

XlsxWorkbook::XlsxWorkbook(std::string path) : path_(Path::Native(std::move(path))) {}

XlsxWorkbook::~XlsxWorkbook() {
    if (SpreadsheetSink::Current() == this) SpreadsheetSink::Install(nullptr);
}

bool XlsxWorkbook::WriteText(int column, int row, const std::string& text) {
    if (!IsCell(column, row)) return false;
    Cell cell;
    cell.isFormula = !text.empty() && text[0] == '=';
    cell.text = Cp1252::ToUtf8(!text.empty() && text[0] == '\'' ? std::string_view(text).substr(1) : text);
    if (Characters(cell.text) > MaxCellCharacters) return false;
    cells_[{row, column}] = std::move(cell);
    return true;
}

bool XlsxWorkbook::WriteNumber(int column, int row, double value) {
    if (!IsCell(column, row) || !std::isfinite(value)) return false;
    Cell cell;
    cell.isNumber = true;
    cell.number = value;
    cells_[{row, column}] = std::move(cell);
    return true;
}

bool XlsxWorkbook::SetColumnWidth(int column, double width) {
    if (column < 1 || column > MaxColumn || !(width >= 0 && width <= 255)) return false;
    widths_[column] = width;
    return true;
}

bool XlsxWorkbook::SetRangeBold(int firstColumn, int firstRow, int lastColumn, int lastRow) {
    if (!IsCell(firstColumn, firstRow) || !IsCell(lastColumn, lastRow) || lastColumn < firstColumn ||
        lastRow < firstRow)
        return false;
    boldRanges_.push_back({firstColumn, firstRow, lastColumn, lastRow});
    return true;
}

bool XlsxWorkbook::SetSheetName(const std::string& name) {
    std::string utf8 = Cp1252::ToUtf8(name);
    size_t length = Characters(utf8);
    if (length == 0 || length > MaxSheetNameCharacters) return false;
    if (utf8.find_first_of("[]:*?/\\") != std::string::npos) return false;
    if (utf8.front() == '\'' || utf8.back() == '\'') return false;
    sheetName_ = utf8;
    return true;
}

bool XlsxWorkbook::IsBold(int column, int row) const {
    for (const Range& r : boldRanges_)
        if (column >= r.firstColumn && column <= r.lastColumn && row >= r.firstRow && row <= r.lastRow) return true;
    return false;
}

bool XlsxWorkbook::Fail(const std::string& reason) {
    error_ = reason;
    ServiceMessages::Show(GetMessageText(Caption),
                          PrintfFormat::Format(GetMessageText(WriteFailed), path_.c_str(), reason.c_str()));
    return false;
}

// The whole workbook into a file of its own: the library writes its zip there in one go.
bool XlsxWorkbook::WriteWorkbook(const std::string& file) {
    lxw_workbook* workbook = workbook_new(file.c_str());
    if (!workbook) return false;
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, sheetName_.empty() ? nullptr : sheetName_.c_str());
    lxw_format* bold = workbook_add_format(workbook);
    bool ok = sheet != nullptr && bold != nullptr;
    if (ok) format_set_bold(bold);
    for (const auto& [column, width] : widths_)
        if (ok) ok = worksheet_set_column(sheet, column - 1, column - 1, width, nullptr) == LXW_NO_ERROR;
    for (const auto& [at, cell] : cells_) {
        if (!ok) break;
        const lxw_row_t row = static_cast<lxw_row_t>(at.first - 1);
        const lxw_col_t column = static_cast<lxw_col_t>(at.second - 1);
        lxw_format* format = IsBold(at.second, at.first) ? bold : nullptr;
        lxw_error result = cell.isNumber    ? worksheet_write_number(sheet, row, column, cell.number, format)
                           : cell.isFormula ? worksheet_write_formula(sheet, row, column, cell.text.c_str(), format)
                                            : worksheet_write_string(sheet, row, column, cell.text.c_str(), format);
        ok = result == LXW_NO_ERROR;
    }
    // Closing writes the file and frees the workbook, also after a failed cell.
    return workbook_close(workbook) == LXW_NO_ERROR && ok;
}

bool XlsxWorkbook::Save() {
    error_.clear();
    if (path_.empty()) return Fail(ServiceMessages::SystemErrorText(ENOENT));
    char scratch[1024];
    if (!CreateTempFileName("XL", scratch, sizeof scratch)) return Fail(ServiceMessages::SystemErrorText(errno));
    ScratchFile removed(scratch);
    if (!WriteWorkbook(scratch)) return Fail(ServiceMessages::SystemErrorText(EIO));
    int error = 0;
    int fd = RegularFile::Open(scratch, O_RDONLY, error);
    std::string bytes;
    if (fd >= 0) {
        error = RegularFile::ReadAll(fd, bytes);
        ::close(fd);
    }
    if (error == 0) error = RegularFile::Replace(path_, bytes, 0644);
    if (error != 0) return Fail(ServiceMessages::SystemErrorText(error));
    return true;
}

bool XlsxWorkbook::Show() {
    if (!Save()) return false;
    return ShellOpen(path_.c_str()) > 32;
}
