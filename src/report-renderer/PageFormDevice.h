#pragma once
#include "ReportPage.h"
#include "kit/PrintDevice.h"

#include <string>

// A print device that draws into a laid-out page: what the form drawer draws on it becomes items of
// the page. Its pixels are tenths of a point, shifted by the origin given (the document's grid).
class PageFormDevice : public PrintDevice {
public:
    static constexpr double PixelsPerPoint = 10;

    PageFormDevice(ReportPage& page, double left, double top);

    // Draws the form file on the page with the grid's cell and line; relative bitmap names are
    // found in the folder. The faults of the file are returned (nothing of a faulty line drawn).
    static std::vector<std::string> DrawForm(const std::string& path, const std::string& folder, double left,
                                             double top, double cellWidth, double lineHeight, ReportPage& page);

    bool OpenPage() override { return true; }
    void ClosePage() override {}
    bool Finish() override { return true; }
    void SetFont(const PrintFont& font) override { font_ = font; }
    int CharWidth() const override;
    int LineHeight() const override;
    int PageWidth() const override;
    int PageHeight() const override;
    void DrawText(int x, int baseline, const std::string& text) override;
    void DrawText(int x, int baseline, const std::string& text, PrintColor background) override;
    void DrawLine(int x1, int y1, int x2, int y2, int penWidth) override;
    void DrawRect(int left, int top, int right, int bottom, PrintColor fill, bool outline, int penWidth) override;
    bool DrawImage(const std::string& path, int left, int top, int right, int bottom) override;
    std::string Name() const override { return "pagina"; }
    std::string Error() const override { return std::string(); }

private:
    double X(int x) const { return left_ + x / PixelsPerPoint; }
    double Y(int y) const { return top_ + y / PixelsPerPoint; }
    PageFont Font() const;

    ReportPage& page_;
    double left_, top_;
    PrintFont font_;
};
