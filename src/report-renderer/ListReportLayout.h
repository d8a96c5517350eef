#pragma once
#include "ReportDatasetSummary.h"
#include "ReportPage.h"
#include "ReportTemplate.h"
#include "TextMetrics.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class DatasetRowCursor;
class ReportInfo;

// Lays out the reports of a list dataset as pages: a heading with the company, the title, the
// year and heading lines, the date and the page number (for register prints "year/page" from the
// first page given); the body rows as a table, or as bands of caption and value cells when the
// columns do not fit across the page even in landscape; under each body row its detail rows, level
// under level; the footer as closing band. Each report begins a new page in its orientation; the
// whole is laid out once per copy. The columns come from the report's template when the templates
// folder holds one, else from the dataset: its computed columns, else the record columns that hold
// a value. The file is read twice: once for its summary, then row by row.
class ListReportLayout {
public:
    static constexpr int TemplateMessage = 50710;
    static constexpr double Margin = 28;
    static constexpr double DefaultFontSize = 8;
    static constexpr int MaxCopies = 99;

    struct Options {
        const ReportInfo* company = nullptr;  // heading data and logo; null: none
        std::string today;                    // dd/mm/yyyy, the application's date; empty: none shown
        std::string templateFolder;           // the company's report templates folder
        std::function<void(const std::string&)> notify;  // a message for the user
    };

    ListReportLayout(const TextMetrics& metrics, ReportPageSink& sink, Options options);
    ~ListReportLayout();

    // False (Error set, nothing sent to the sink) when the file cannot be read.
    bool Render(const std::string& path);
    const std::string& Error() const { return error_; }
    int PageCount() const { return pages_; }

    // One column as laid out.
    struct Column {
        int index = -1;  // in the table's schema; -1: the dataset lacks it (printed blank)
        std::string caption;
        char type = 'C';
        int decimals = -1;
        bool blankWhenZero = false;
        TextAlign align = TextAlign::Left;
        double width = 0;
    };
    // The captions of a column name: without "CALCOLATO." and without the table prefix.
    static std::string Caption(const std::string& name);

private:
    struct Table;
    void RenderReport(int report);
    std::vector<Column> ChooseColumns(const DatasetTable& table, const std::vector<TemplateColumn>* chosen,
                                      const PageFont& font) const;
    Column MakeColumn(const DatasetTable& table, const std::string& name, const std::string& caption, int chars,
                      const PageFont& font) const;
    static double TotalWidth(const std::vector<Column>& columns);
    bool LoadTemplate(const DatasetReport& report, ReportTemplate& found);

    // Pages.
    void NewPage();
    void FlushPage();
    void Space(double height);
    void DrawHeading();
    void DrawCaptions(const std::vector<Column>& columns, double indent);
    void DrawRow(const std::vector<Column>& columns, const DatasetRowCursor& row, double indent);
    void DrawBand(const std::vector<Column>& columns, const DatasetRowCursor& row, double indent);
    void EmitRow(Table& table, int level);
    void DrawFooter(Table& footer);
    void Text(double x, double y, double width, std::string text, const PageFont& font, TextAlign align);
    void Rule(double y, double thickness = 0.5);
    std::string Shown(const Column& column, const DatasetRowCursor& row) const;
    std::string PageLabel() const;

    const TextMetrics& metrics_;
    ReportPageSink& sink_;
    Options options_;
    std::string error_;
    std::string path_;
    ReportDatasetSummary summary_;
    std::vector<std::string> reportedTemplates_;
    int pages_ = 0;

    // The report being laid out.
    int report_ = 0;
    bool register_ = false;
    long pageNumber_ = 0;
    std::string year_;
    ReportPage page_;
    bool pageOpen_ = false;
    double y_ = 0;
    PageFont font_;
    bool bands_ = false;
    std::vector<std::unique_ptr<Table>> tables_;
    Table* body_ = nullptr;
};
