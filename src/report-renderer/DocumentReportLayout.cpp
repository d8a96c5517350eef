#include "DocumentReportLayout.h"

#include "DatasetRowCursor.h"
#include "ReportValueFormat.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

// The rows of one table of the document dataset, with the places of its fixed columns.
struct DocumentReportLayout::Cursor {
    const DatasetTable* table = nullptr;
    DatasetRowCursor rows;
    int document = -1;
    int id = -1;
    int master = -1;
    int copies = -1;

    Cursor(const DatasetTable& t, int report) : table(&t), rows(t, report) {
        document = t.Find("CALCOLATO.ID_Documento");
        id = t.Find("CALCOLATO.ID_Riga");
        master = t.Find("CALCOLATO.ID_RigaMaster");
        copies = t.Find("CALCOLATO.Numero_di_copie");
    }
    // Passes over the rows before the key and tells whether the current row has it.
    bool At(int column, long key) {
        while (rows.HasRow() && rows.Number(column) < key) rows.Next();
        return rows.HasRow() && rows.Number(column) == key;
    }
};

DocumentReportLayout::DocumentReportLayout(const TextMetrics& metrics, ReportPageSink& sink, Options options)
    : metrics_(metrics), sink_(sink), options_(std::move(options)) {}

DocumentReportLayout::~DocumentReportLayout() = default;

bool DocumentReportLayout::Render(const std::string& path, QVDbase* connection) {
    ReportDatasetSummary summary = ReportDatasetSummary::Read(path);
    if (!summary.Error().empty()) {
        error_ = summary.Error();
        return false;
    }
    const DatasetReport& report = summary.Reports()[0];
    DocumentLayout layout;
    if (!layout.Load(connection, report.kind, report.layout)) {
        error_ = "no layout " + std::string(1, report.kind ? report.kind : '?') + " " + std::to_string(report.layout);
        return false;
    }
    return Render(path, layout);
}

bool DocumentReportLayout::Render(const std::string& path, const DocumentLayout& layout) {
    path_ = path;
    layout_ = &layout;
    font_ = PageFont{true, layout.fontSize, false};
    ReportDatasetSummary summary = ReportDatasetSummary::Read(path);
    if (!summary.Error().empty()) {
        error_ = summary.Error();
        return false;
    }
    if (layout.fields.empty()) {
        error_ = "layout without fields";
        return false;
    }
    const int copies = std::clamp(std::atoi(summary.Parameter(0, "NumeroCopie").c_str()), 1, MaxCopies);
    for (int copy = 0; copy < copies; ++copy) {
        if (!OpenCursors(summary.Reports()[0])) return false;
        while (head_->rows.Next()) {
            std::vector<ReportPage> pages;
            LayOutDocument(pages);
            const int own = head_->copies >= 0 ? std::clamp(std::atoi(head_->rows.Value(head_->copies).c_str()), 1, MaxCopies) : 1;
            for (int c = 0; c < own; ++c)
                for (const ReportPage& page : pages) {
                    sink_.Page(page);
                    ++pages_;
                }
        }
        for (Cursor* cursor : {head_.get(), body_.get(), foot_.get(), notes_.get(), lots_.get(), serials_.get()})
            if (cursor && !cursor->rows.Error().empty()) {
                error_ = cursor->rows.Error();
                return false;
            }
    }
    return true;
}

bool DocumentReportLayout::OpenCursors(const DatasetReport& report) {
    auto open = [&](const char* name, std::unique_ptr<Cursor>& cursor, bool first) {
        cursor.reset();
        const DatasetTable* table = report.Table(name);
        if (!table) return true;
        cursor = std::make_unique<Cursor>(*table, 0);
        if (!cursor->rows.Open(path_)) {
            error_ = cursor->rows.Error();
            return false;
        }
        if (!first) cursor->rows.Next();
        return true;
    };
    if (!report.Table("Testata")) {
        error_ = "no Testata table";
        return false;
    }
    return open("Testata", head_, true) && open("Corpo", body_, false) && open("Piede", foot_, false) &&
           open("Note", notes_, false) && open("Lotti", lots_, false) && open("Matricole", serials_, false);
}

// ---- Placing -----------------------------------------------------------------------------------

PageText DocumentReportLayout::Placed(const DocumentLayoutField& field, int row, int column,
                                      const DatasetColumn& declared, const std::string& value) const {
    const int decimals = field.decimals >= 0 ? field.decimals : declared.decimals;
    std::string text = ReportValueFormat::Format(declared.type, decimals, value);
    const bool numeric = ReportValueFormat::IsNumeric(declared);
    const double cell = metrics_.Width("0", font_);
    if (field.length > 0 && !numeric && text.size() > static_cast<size_t>(field.length)) text.resize(static_cast<size_t>(field.length));
    PageText placed;
    placed.x = Margin + (column - 1) * cell;
    placed.y = Margin + (row - 1) * metrics_.LineHeight(font_);
    placed.width = field.length > 0 ? field.length * cell : 0;
    placed.text = std::move(text);
    placed.font = font_;
    placed.align = numeric && field.length > 0 ? TextAlign::Right : TextAlign::Left;
    return placed;
}

// The values of the cursor's row at their fields' columns; row 0 puts each at its own line.
void DocumentReportLayout::PlaceRow(const Cursor& cursor, char section, int row, std::vector<PageText>& texts) const {
    const auto& columns = cursor.table->columns;
    for (size_t i = 0; i < columns.size(); ++i) {
        const std::string& value = cursor.rows.Value(static_cast<int>(i));
        if (value.empty()) continue;
        const DocumentLayoutField* field = layout_->ByCode(columns[i].code);
        if (!field || field->section != section) continue;
        texts.push_back(Placed(*field, row > 0 ? row : field->row, field->column, columns[i], value));
    }
}

void DocumentReportLayout::DetailLines(Cursor& cursor, long bodyRow, int noteColumn, std::vector<Line>& lines) {
    for (; cursor.At(cursor.master, bodyRow); cursor.rows.Next()) {
        Line line;
        const int note = cursor.table->Find("CALCOLATO.Nota");
        if (note >= 0 && !cursor.rows.Value(note).empty()) {
            DocumentLayoutField field;
            field.column = noteColumn;
            line.texts.push_back(Placed(field, 1, noteColumn, cursor.table->columns[static_cast<size_t>(note)],
                                        cursor.rows.Value(note)));
        }
        PlaceRow(cursor, 'C', 1, line.texts);
        lines.push_back(std::move(line));
    }
}

// The body lines of a document: each Corpo row, then its notes, batches and serial numbers. Their
// texts stand on line 1; the page puts them on their slot.
void DocumentReportLayout::CollectLines(long document, std::vector<Line>& lines) {
    if (!body_) return;
    int noteColumn = INT_MAX;
    for (const DocumentLayoutField& field : layout_->fields)
        if (field.section == 'C' && (field.number == 167 || noteColumn == INT_MAX)) noteColumn = field.column;
    if (noteColumn == INT_MAX) noteColumn = 1;
    for (; body_->At(body_->document, document); body_->rows.Next()) {
        Line line;
        PlaceRow(*body_, 'C', 1, line.texts);
        lines.push_back(std::move(line));
        const long id = body_->rows.Number(body_->id);
        for (Cursor* detail : {notes_.get(), lots_.get(), serials_.get()})
            if (detail) DetailLines(*detail, id, noteColumn, lines);
    }
}

int DocumentReportLayout::SlotsPerPage() const {
    if (layout_->bodyRows > 0) return layout_->bodyRows;
    const int gridRows = static_cast<int>((ReportPage::A4Long - 2 * Margin) / metrics_.LineHeight(font_));
    return std::max(1, gridRows - layout_->bodyFirstRow + 1);
}

ReportPage DocumentReportLayout::StartPage() const {
    ReportPage page;
    if (options_.drawForm && !layout_->form.empty()) {
        Grid grid;
        grid.cellWidth = metrics_.Width("0", font_);
        grid.lineHeight = metrics_.LineHeight(font_);
        options_.drawForm(layout_->form, grid, page);
    }
    std::vector<PageText> texts;
    PlaceRow(*head_, 'T', 0, texts);
    for (PageText& text : texts) page.items.push_back(std::move(text));
    return page;
}

void DocumentReportLayout::LayOutDocument(std::vector<ReportPage>& pages) {
    const long document = head_->rows.Number(head_->document);
    std::vector<Line> lines;
    CollectLines(document, lines);
    const int slots = SlotsPerPage();
    const double lineHeight = metrics_.LineHeight(font_);
    ReportPage page = StartPage();
    int slot = 0;
    for (Line& line : lines) {
        if (slot == slots) {
            pages.push_back(std::move(page));
            page = StartPage();
            slot = 0;
        }
        for (PageText& text : line.texts) {
            text.y += (layout_->bodyFirstRow - 1 + slot) * lineHeight;
            page.items.push_back(std::move(text));
        }
        ++slot;
    }
    if (foot_ && foot_->At(foot_->document, document)) {
        std::vector<PageText> texts;
        PlaceRow(*foot_, 'P', 0, texts);
        for (PageText& text : texts) page.items.push_back(std::move(text));
        foot_->rows.Next();
    }
    pages.push_back(std::move(page));
}
