#pragma once
#include "PrintDevice.h"
#include "PrintRecord.h"
#include <memory>
#include <string>

// The print devices that paint with the GUI toolkit: the printer and the PDF file. The first
// OpenPage begins the painting, every further one starts a new sheet.
class PaintedPrintDevice : public PrintDevice {
public:
    ~PaintedPrintDevice() override;

    bool OpenPage() override;
    void ClosePage() override;
    void SetLandscape(bool landscape) override;
    bool Finish() override;
    void SetFont(const PrintFont& font) override;
    int CharWidth() const override;
    int LineHeight() const override;
    int PageWidth() const override;
    int PageHeight() const override;
    // Device pixels an inch.
    int Resolution() const;
    void DrawText(int x, int baseline, const std::string& text) override;
    void DrawText(int x, int baseline, const std::string& text, PrintColor background) override;
    void DrawLine(int x1, int y1, int x2, int y2, int penWidth) override;
    void DrawRect(int left, int top, int right, int bottom, PrintColor fill, bool outline, int penWidth) override;
    bool DrawImage(const std::string& path, int left, int top, int right, int bottom) override;
    std::string Name() const override;
    std::string Error() const override;

    struct Surface;

protected:
    explicit PaintedPrintDevice(std::unique_ptr<Surface> surface);
    Surface& surface() const { return *surface_; }

private:
    std::unique_ptr<Surface> surface_;
};

// The printer of the print record (the system's default printer when it names none), through the
// system's print service. The device prints one copy: copies are pages the caller draws again.
class PrinterPrintDevice : public PaintedPrintDevice {
public:
    PrinterPrintDevice(const PrintRecord& record, const std::string& title);
    // For tests, where no printer queue exists: the printer's own PDF output into a file.
    PrinterPrintDevice(const PrintRecord& record, const std::string& title, const std::string& pdfPath);
};

// A PDF file on the paper of the print record, its fonts embedded.
class PdfPrintDevice : public PaintedPrintDevice {
public:
    PdfPrintDevice(const std::string& path, const PrintRecord& record, const std::string& title);
};
