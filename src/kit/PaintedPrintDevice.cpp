#include "PaintedPrintDevice.h"
#include "QtText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QFontMetrics>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>


struct PaintedPrintDevice::Surface {
    std::unique_ptr<QPagedPaintDevice> device;
    QPrinter* printer = nullptr;  // the device when it is a printer
    QPainter painter;
    QFont font;
    std::string name;
    std::string error;
    bool begun = false;
    bool pageOpen = false;
    bool fixed = true;
    int pagesClosed = 0;
    // Measures of the font on the device.
    int charWidth = 0;
    int lineHeight = 0;
    int ascent = 0;
    int height = 0;

    QPen Pen(int width) const {
        QPen pen(Qt::black);
        pen.setStyle(Qt::SolidLine);
        pen.setWidth(width < 0 ? 0 : width);
        return pen;
    }
};

namespace {

QPageLayout LayoutOf(const PrintRecord& record) {
    QPageSize size(QPageSize::A4);
    const QString paper = QString::fromStdString(record.paper).trimmed();
    if (!paper.isEmpty()) {
        for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
            const auto candidate = static_cast<QPageSize::PageSizeId>(id);
            if (QPageSize::key(candidate).compare(paper, Qt::CaseInsensitive) == 0) {
                size = QPageSize(candidate);
                break;
            }
        }
    }
    return QPageLayout(size, record.orientation == 'L' ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(record.marginLeft, record.marginTop, record.marginRight, record.marginBottom),
                       QPageLayout::Millimeter);
}

QFont FontOf(const PrintFont& print) {
    QFont font(print.family == 1 ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans"));
    font.setStyleHint(print.family == 1 ? QFont::TypeWriter : QFont::SansSerif);
    font.setFixedPitch(print.family == 1);
    font.setPointSize(print.points > 0 ? print.points : 10);
    font.setBold(print.bold);
    font.setItalic(print.italic);
    return font;
}

QColor ColorOf(PrintColor color) { return QColor((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF); }

}  // namespace

PaintedPrintDevice::PaintedPrintDevice(std::unique_ptr<Surface> surface) : surface_(std::move(surface)) {
    SetFont(PrintFont());
}

PaintedPrintDevice::~PaintedPrintDevice() {
    if (surface_->painter.isActive()) surface_->painter.end();
}

bool PaintedPrintDevice::OpenPage() {
    Surface& s = *surface_;
    if (!s.begun) {
        if (s.printer && !s.printer->isValid()) {
            s.error = "stampante non disponibile";
            return false;
        }
        if (!s.painter.begin(s.device.get())) {
            s.error = s.printer ? "la stampante non accetta il lavoro" : "impossibile scrivere il file";
            return false;
        }
        s.begun = true;
    } else if (!s.device->newPage()) {
        s.error = "nuova pagina rifiutata";
        return false;
    }
    s.painter.setFont(s.font);
    s.pageOpen = true;
    return true;
}

void PaintedPrintDevice::ClosePage() {
    surface_->pageOpen = false;
    ++surface_->pagesClosed;
}

void PaintedPrintDevice::SetLandscape(bool landscape) {
    surface_->device->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool PaintedPrintDevice::Finish() {
    Surface& s = *surface_;
    if (!s.painter.isActive()) return s.begun;
    // A print that ended without a page (no copies, a range past its end) sends no blank sheet.
    if (s.pagesClosed == 0 && s.printer && s.printer->outputFormat() == QPrinter::NativeFormat) s.printer->abort();
    const bool ok = s.painter.end();
    if (!ok) s.error = "errore nella chiusura della stampa";
    return ok;
}

void PaintedPrintDevice::SetFont(const PrintFont& font) {
    Surface& s = *surface_;
    s.font = FontOf(font);
    s.fixed = font.family == 1;
    if (s.fixed) {
        // Every character advances by a whole number of device pixels, so that column n of a line
        // lies at n times the width of "A", the grid that forms are drawn on.
        const qreal advance = QFontMetricsF(s.font, s.device.get()).horizontalAdvance(QLatin1Char('A'));
        const qreal whole = std::round(advance);
        if (advance > 0 && whole > 0 && whole != advance) s.font.setLetterSpacing(QFont::PercentageSpacing, 100.0 * whole / advance);
    }
    const QFontMetrics metrics(s.font, s.device.get());
    s.charWidth = metrics.horizontalAdvance(QLatin1Char('A'));
    s.lineHeight = metrics.leading() + metrics.ascent() + metrics.descent();
    s.ascent = metrics.ascent();
    s.height = metrics.height();
    if (surface_->painter.isActive()) surface_->painter.setFont(surface_->font);
}

int PaintedPrintDevice::CharWidth() const { return surface_->charWidth; }

int PaintedPrintDevice::LineHeight() const { return surface_->lineHeight; }

int PaintedPrintDevice::Resolution() const { return surface_->device->logicalDpiX(); }

int PaintedPrintDevice::PageWidth() const { return surface_->device->width(); }
int PaintedPrintDevice::PageHeight() const { return surface_->device->height(); }

void PaintedPrintDevice::DrawText(int x, int baseline, const std::string& text) {
    Surface& s = *surface_;
    if (!s.painter.isActive()) return;
    s.painter.setPen(Qt::black);
    s.painter.drawText(x, baseline, QtText::ToQt(text));
}

void PaintedPrintDevice::DrawText(int x, int baseline, const std::string& text, PrintColor background) {
    Surface& s = *surface_;
    if (!s.painter.isActive()) return;
    s.painter.fillRect(QRect(x, baseline - s.ascent, s.charWidth * static_cast<int>(text.size()), s.height),
                       ColorOf(background));
    DrawText(x, baseline, text);
}

void PaintedPrintDevice::DrawLine(int x1, int y1, int x2, int y2, int penWidth) {
    Surface& s = *surface_;
    if (!s.painter.isActive()) return;
    s.painter.setPen(s.Pen(penWidth));
    s.painter.drawLine(x1, y1, x2, y2);
}

void PaintedPrintDevice::DrawRect(int left, int top, int right, int bottom, PrintColor fill, bool outline,
                                  int penWidth) {
    Surface& s = *surface_;
    if (!s.painter.isActive()) return;
    s.painter.setBrush(ColorOf(fill));
    if (outline) s.painter.setPen(s.Pen(penWidth));
    else s.painter.setPen(Qt::NoPen);
    s.painter.drawRect(QRect(QPoint(left, top), QPoint(right, bottom)));
    s.painter.setBrush(Qt::NoBrush);
}

bool PaintedPrintDevice::DrawImage(const std::string& path, int left, int top, int right, int bottom) {
    Surface& s = *surface_;
    QImage image;
    if (!image.load(QString::fromLocal8Bit(path.c_str())) || !s.painter.isActive()) return false;
    s.painter.drawImage(QRect(QPoint(left, top), QPoint(right, bottom)), image);
    return true;
}

std::string PaintedPrintDevice::Name() const { return surface_->name; }
std::string PaintedPrintDevice::Error() const { return surface_->error; }

namespace {

std::unique_ptr<PaintedPrintDevice::Surface> PrinterSurface(const PrintRecord& record, const std::string& title,
                                                           const std::string* pdfPath) {
    auto surface = std::make_unique<PaintedPrintDevice::Surface>();
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (pdfPath) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromLocal8Bit(pdfPath->c_str()));
    } else if (!record.printer.empty()) {
        printer->setPrinterName(QtText::ToQt(record.printer));
    }
    printer->setPageLayout(LayoutOf(record));
    printer->setCopyCount(1);
    printer->setDocName(QtText::ToQt(title));
    surface->name = pdfPath ? *pdfPath : QtText::FromQt(printer->printerName());
    surface->printer = printer.get();
    surface->device = std::move(printer);
    return surface;
}

std::unique_ptr<PaintedPrintDevice::Surface> PdfSurface(const std::string& path, const PrintRecord& record,
                                                       const std::string& title) {
    auto surface = std::make_unique<PaintedPrintDevice::Surface>();
    auto writer = std::make_unique<QPdfWriter>(QString::fromLocal8Bit(path.c_str()));
    writer->setPageLayout(LayoutOf(record));
    writer->setResolution(600);
    writer->setTitle(QtText::ToQt(title));
    writer->setCreator(QStringLiteral("telvo"));
    surface->name = path;
    surface->device = std::move(writer);
    return surface;
}

}  // namespace

PrinterPrintDevice::PrinterPrintDevice(const PrintRecord& record, const std::string& title)
    : PaintedPrintDevice(PrinterSurface(record, title, nullptr)) {}

PrinterPrintDevice::PrinterPrintDevice(const PrintRecord& record, const std::string& title, const std::string& pdfPath)
    : PaintedPrintDevice(PrinterSurface(record, title, &pdfPath)) {}

PdfPrintDevice::PdfPrintDevice(const std::string& path, const PrintRecord& record, const std::string& title)
    : PaintedPrintDevice(PdfSurface(path, record, title)) {}
