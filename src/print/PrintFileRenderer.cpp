#include "PrintFileRenderer.h"

#include "PrintForm.h"
#include "kit/PaintedPrintDevice.h"
#include "platform/Path.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

constexpr int MaxPageLines = 120;
constexpr int SpoolRecord = 221;

// Reads the next line of the file: false at its end; pageEnd for a page-end record or line.
bool NextLine(std::ifstream& in, int rowLength, std::string& line, bool& pageEnd) {
    if (rowLength > 0) {
        char record[SpoolRecord];
        if (!in.read(record, SpoolRecord)) return false;
        pageEnd = record[SpoolRecord - 1] == '\f';
        line.assign(record, SpoolRecord - 1);
    } else {
        if (!std::getline(in, line)) return false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        pageEnd = !line.empty() && line[0] == '\f';
    }
    const size_t end = line.find_last_not_of(' ');
    line.erase(end == std::string::npos ? 0 : end + 1);
    return true;
}

}  // namespace

bool PrintFileRenderer::Render(const PrintFileRendering& rendering, PrintDevice& device, std::string* error) {
    std::ifstream in(rendering.file, std::ios::binary);
    if (!in) {
        if (error) *error = rendering.file + ": " + std::strerror(errno);
        return false;
    }
    PrintForm form;
    if (!rendering.formPath.empty()) form.LoadFile(Path::Native(rendering.formPath));
    const PrintFont font{1, rendering.bold, rendering.italic, rendering.fontSize > 0 ? rendering.fontSize : 10};
    device.SetFont(font);
    const int lineHeight = std::max(1, device.LineHeight());
    const int charWidth = device.CharWidth();
    const int capacity = std::clamp(device.PageHeight() / lineHeight - 1, 1, MaxPageLines);

    std::vector<std::string> page;
    bool opened = false;
    const auto emit = [&]() {
        if (!device.OpenPage()) {
            if (error) *error = device.Name() + ": " + device.Error();
            return false;
        }
        opened = true;
        form.Draw(device, charWidth, lineHeight, Path::Native(rendering.formPath.substr(0, rendering.formPath.find_last_of("/\\") + 1)));
        device.SetFont(font);
        for (size_t i = 0; i < page.size(); ++i)
            if (!page[i].empty()) device.DrawText(0, static_cast<int>(i + 1) * lineHeight, page[i]);
        device.ClosePage();
        page.clear();
        return true;
    };
    std::string line;
    bool pageEnd = false;
    while (NextLine(in, rendering.rowLength, line, pageEnd)) {
        if (pageEnd) {
            if (!emit()) return false;
            continue;
        }
        if (static_cast<int>(page.size()) >= capacity && !emit()) return false;
        page.push_back(line);
    }
    if ((!page.empty() || !opened) && !emit()) return false;
    if (!device.Finish()) {
        if (error) *error = device.Name() + ": " + device.Error();
        return false;
    }
    return true;
}

bool PrintFileRenderer::ToPdf(const PrintFileRendering& rendering, const PrintRecord& record,
                              const std::string& pdfPath, std::string* error) {
    PrintRecord paper = record;
    paper.orientation = rendering.orientation == 'L' ? 'L' : 'P';
    PdfPrintDevice device(pdfPath, paper, "");
    return Render(rendering, device, error);
}
