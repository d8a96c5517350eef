#pragma once
#include "PrintDevice.h"
#include <memory>
#include <string>
#include <vector>

// A print device for tests: it draws nothing and records every operation as a line of text:
//   "open 1", "close 1", "finish",
//   "font 1 b0 i0 10",
//   "text 0,20 [PROVA]" or "text 0,40 [PROVA] bg c0c0c0",
//   "line 0,100-800,100 w1", "rect 0,0-800,20 fill d7d7d7 outline w1" ("... nooutline"),
//   "image 0,0-100,50 logo.bmp".
// Measures follow the font: the width of "A" is the point size and the line height twice it; the
// printable area is 800 × 1220 pixels unless set (61 lines of a 10-point font).
class RecordingPrintDevice : public PrintDevice {
public:
    RecordingPrintDevice() = default;

    // Page n (counted from 1 in the order opened) is refused, with this reason.
    void RefusePage(int page, const std::string& reason = "carta esaurita");
    void SetPageSize(int width, int height);
    const std::vector<std::string>& Operations() const { return *operations_; }
    // The same record, kept by a test after the device is gone.
    std::shared_ptr<const std::vector<std::string>> SharedOperations() const { return operations_; }
    // The texts drawn on each page: pages()[i] lists "x,y text" of page i + 1.
    std::vector<std::vector<std::string>> PageTexts() const;
    int PagesOpened() const { return opened_; }
    bool Finished() const { return finished_; }

    bool OpenPage() override;
    void ClosePage() override;
    bool Finish() override;
    void SetFont(const PrintFont& font) override;
    int CharWidth() const override { return font_.points; }
    int LineHeight() const override { return 2 * font_.points; }
    int PageWidth() const override { return width_; }
    int PageHeight() const override { return height_; }
    void DrawText(int x, int baseline, const std::string& text) override;
    void DrawText(int x, int baseline, const std::string& text, PrintColor background) override;
    void DrawLine(int x1, int y1, int x2, int y2, int penWidth) override;
    void DrawRect(int left, int top, int right, int bottom, PrintColor fill, bool outline, int penWidth) override;
    bool DrawImage(const std::string& path, int left, int top, int right, int bottom) override;
    std::string Name() const override { return "registrazione"; }
    std::string Error() const override { return error_; }

private:
    void Add(const std::string& operation) { operations_->push_back(operation); }

    std::shared_ptr<std::vector<std::string>> operations_ = std::make_shared<std::vector<std::string>>();
    PrintFont font_;
    int width_ = 800;
    int height_ = 1220;
    int opened_ = 0;
    int refused_ = 0;
    std::string refuseReason_;
    std::string error_;
    bool finished_ = false;
};
