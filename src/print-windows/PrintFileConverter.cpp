#include "PrintFileConverter.h"

#include "framework/OfficeBridge.h"
#include "kit/ErrorBox.h"
#include "platform/Cp1252.h"
#include "platform/Path.h"
#include "print/PrintFileRenderer.h"
#include "print/QVPrintJob.h"

#include <string>

namespace {

std::string Text(const char* text) {
    std::string value = text ? text : "";
    const size_t end = value.find_last_not_of(' ');
    value.erase(end == std::string::npos ? 0 : end + 1);
    return value;
}

}  // namespace

std::string PrintFileConverter::PdfPath(const std::string& printFile, const std::string& folder) {
    const std::string file = Path::Native(printFile);
    const size_t slash = file.find_last_of('/');
    const size_t dot = file.find_last_of('.');
    const size_t stemEnd = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? dot : file.size();
    if (folder.empty()) return file.substr(0, stemEnd) + ".PDF";
    const size_t stemStart = slash == std::string::npos ? 0 : slash + 1;
    return Path::Join(Path::Native(folder), file.substr(stemStart, stemEnd - stemStart)) + ".PDF";
}

int PrintFileConverter::Convert(const char* formPath, const char* printFile, const char* kind, const char* folder,
                                int fontSize, int fontType, int rowLength, const char* orientation) {
    const std::string madeKind = Text(kind);
    if (Cp1252::CompareNoCase(madeKind, "Pdf") != 0 && Cp1252::CompareNoCase(madeKind, "Dcx") != 0) return -2;
    PrintRecord record = PrintJob ? PrintJob->printRecord : PrintRecord();
    PrintFileRendering rendering;
    rendering.file = Path::Native(Text(printFile));
    rendering.rowLength = rowLength > 0 ? 220 : 0;
    rendering.formPath = Path::Native(Text(formPath));
    const std::string letter = Text(orientation);
    rendering.orientation = letter == "L" || letter == "P" ? letter[0] : record.orientation;
    rendering.fontSize = fontSize > 0 ? fontSize : 10;
    rendering.bold = (fontType & 1) != 0;
    rendering.italic = (fontType & 2) != 0;
    std::string error;
    if (!PrintFileRenderer::ToPdf(rendering, record, PdfPath(rendering.file, Text(folder)), &error)) {
        ErrorBox::Show(error);
        return -1;
    }
    return 0;
}

void PrintFileConverter::Install() { SetOfficeFileConverter(&PrintFileConverter::Convert); }
