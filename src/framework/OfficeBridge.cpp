#include "OfficeBridge.h"

#include "HandOffFolder.h"
#include "MessageCatalogue.h"
#include "Path.h"
#include "PrintfFormat.h"
#include "ProgramOutput.h"
#include "RtfDocument.h"
#include "ServiceMessages.h"
#include "ShellServices.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

enum Message : unsigned short {
    LibraryMissing = 54300,  // "KMXOLE.DLL non trovata o da aggiornare."
    ErrorCode = 54301,       // "Si e' verificato un errore con codice %i"
    Caption = 54302,         // "KMXOLE"
    WriteFailed = 54303      // "Impossibile scrivere il file %s: %s"
};

OfficeFileConverter converter = nullptr;
RtfDocument document;
std::string lastDocumentFile;

void ShowWarning(const std::string& text) { ServiceMessages::Show(GetMessageText(Caption), text); }

std::string Text(const char* text) { return text ? std::string(text) : std::string(); }

bool ReadFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wbx");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

void SetOfficeFileConverter(OfficeFileConverter installed) { converter = installed; }

int CreateOfficeFile(const char* outputFile, const char* inputFile, const char* kind, const char* folder,
                     int fontSize, int fontCode, int rowLength, const char* orientation) {
    if (!converter) {
        ShowWarning(GetMessageText(LibraryMissing));
        return -998;
    }
    char letter[2] = {0, 0};
    if (orientation && (orientation[0] == 'L' || orientation[0] == 'P')) letter[0] = orientation[0];
    int result = converter(outputFile ? outputFile : "", inputFile ? inputFile : "", kind ? kind : "",
                           folder ? folder : "", fontSize, fontCode, rowLength, letter);
    if (result < 0) ShowWarning(PrintfFormat::Format(GetMessageText(ErrorCode), result));
    return result;
}

int StartWordProcessor() {
    document = RtfDocument();
    return 1;
}

int SetDocumentOrientation(int orientation) {
    if (orientation != 0 && orientation != 1) return 0;
    document.SetLandscape(orientation == 1);
    return 1;
}

int SetDocumentFont(const char* name, int size, int bold, int italic, int) {
    document.SetFont(Text(name), size, bold != 0, italic != 0);
    return 1;
}

int SetDocumentHeader(const char* line1, const char* line2, const char* line3, const char* line4) {
    document.SetHeader(Text(line1), Text(line2), Text(line3), Text(line4));
    return 1;
}

int AppendDocumentFile(const char* file) {
    std::string bytes;
    if (!file || !ReadFile(Path::Native(file), bytes)) return 0;
    document.AppendText(bytes);
    return 1;
}

int ShowWordProcessor() {
    std::string folder = HandOffFolder::Create();
    std::string path = folder.empty() ? std::string() : Path::Join(folder, "Stampa.rtf");
    if (path.empty() || !WriteFile(path, document.Text())) {
        int error = errno;
        ShowWarning(PrintfFormat::Format(GetMessageText(WriteFailed), path.c_str(),
                                         ServiceMessages::SystemErrorText(error).c_str()));
        return 0;
    }
    lastDocumentFile = path;
    return ShellOpen(path.c_str()) > 32 ? 1 : 0;
}

const char* LastWordProcessorFile() { return lastDocumentFile.c_str(); }

int IsPdfReaderAvailable(int) {
    ProgramOutput::Result r = ProgramOutput::Run({"xdg-mime", "query", "default", "application/pdf"}, 5000, 4096);
    if (!r.finished || r.exitCode != 0) return 0;
    return r.output.find_first_not_of(" \t\r\n") != std::string::npos ? 1 : 0;
}

int StartPdfViewer() { return 1; }

int StopPdfViewer() { return 1; }

int ViewPdfFile(const char* file, unsigned char) {
    if (!file || !*file) return 0;
    return ShellOpen(Path::Native(file).c_str()) > 32 ? 1 : 0;
}
