#pragma once
#include "DocumentLayout.h"
#include "ReportDatasetSummary.h"
#include "ReportPage.h"
#include "TextMetrics.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class DatasetRowCursor;
class QVDbase;

// Lays out a document dataset by its graphical layout: each document from a new page, the Testata
// fields at their line and column of a character grid in the layout's font on every page, the
// Corpo rows from the first Corpo line, so many a page, each followed by its note, batch and serial
// lines, and the Piede fields on the document's last page; the layout's form drawn under every
// page. A document is repeated by its own copies (Numero_di_copie), the whole by NumeroCopie.
class DocumentReportLayout {
public:
    static constexpr double Margin = 20;
    static constexpr int MaxCopies = 99;

    // The character grid the fields are placed on, in points: its top left corner and one cell.
    struct Grid {
        double left = Margin;
        double top = Margin;
        double cellWidth = 0;
        double lineHeight = 0;
    };
    struct Options {
        // Draws the pre-printed form (FINCATO) onto a page before its texts, on the page's grid;
        // unset: no form.
        std::function<void(const std::string& form, const Grid& grid, ReportPage& page)> drawForm;
    };

    DocumentReportLayout(const TextMetrics& metrics, ReportPageSink& sink, Options options);
    ~DocumentReportLayout();

    // The layout of the dataset's kind and number read on the connection, then laid out.
    bool Render(const std::string& path, QVDbase* connection);
    // False (Error set, no page sent) when the file cannot be read or the layout has no field.
    bool Render(const std::string& path, const DocumentLayout& layout);
    const std::string& Error() const { return error_; }
    int PageCount() const { return pages_; }

private:
    struct Cursor;
    struct Line {
        std::vector<PageText> texts;
    };
    bool OpenCursors(const DatasetReport& report);
    void LayOutDocument(std::vector<ReportPage>& pages);
    void CollectLines(long document, std::vector<Line>& lines);
    void DetailLines(Cursor& cursor, long bodyRow, int noteColumn, std::vector<Line>& lines);
    void PlaceRow(const Cursor& cursor, char section, int row, std::vector<PageText>& texts) const;
    PageText Placed(const DocumentLayoutField& field, int row, int column, const DatasetColumn& declared,
                    const std::string& value) const;
    ReportPage StartPage() const;
    int SlotsPerPage() const;

    const TextMetrics& metrics_;
    ReportPageSink& sink_;
    Options options_;
    std::string error_;
    std::string path_;
    int pages_ = 0;
    const DocumentLayout* layout_ = nullptr;
    PageFont font_;
    std::unique_ptr<Cursor> head_, body_, foot_, notes_, lots_, serials_;
};
