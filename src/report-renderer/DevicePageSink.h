#pragma once
#include "ReportPage.h"

#include <string>

class PrintDevice;

// Replays laid-out pages onto a print device (printer, PDF, recording): each page opened in its
// orientation, the whole page fitted into the device's printable area, texts in the faces the
// layout measured with. After the first refused page nothing more is drawn and Failed() is true.
class DevicePageSink : public ReportPageSink {
public:
    explicit DevicePageSink(PrintDevice& device);

    void Page(const ReportPage& page) override;
    // Ends the document on the device; false when a page was refused or the device failed.
    bool Finish();
    bool Failed() const { return failed_; }
    std::string Error() const;
    int Pages() const { return pages_; }

private:
    void Draw(const PageText& text, double scale);
    void Draw(const PageLine& line, double scale);
    void Draw(const PageRect& rect, double scale);
    void Draw(const PageImage& image, double scale);
    int Px(double points, double scale) const;

    PrintDevice& device_;
    double fontScale_ = 0;  // device pixels of a font point
    bool failed_ = false;
    int pages_ = 0;
};
