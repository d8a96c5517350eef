#include "ListReportLayout.h"

#include "DatasetRowCursor.h"
#include "ReportInfo.h"
#include "ReportValueFormat.h"

#include "db/MessageCatalogue.h"
#include "platform/FileLookup.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr double Padding = 4;
constexpr double LevelIndent = 14;
constexpr size_t WidestGenericText = 40;
const char* const Computed = "CALCOLATO.";

bool IsFixedColumn(const std::string& name) {
    return name == "CALCOLATO.ID_Riga" || name == "CALCOLATO.ID_RigaMaster" || name == "CALCOLATO.ID_Report" ||
           name == "CALCOLATO.ID_Documento";
}

bool IsComputed(const std::string& name) { return name.compare(0, 10, Computed) == 0; }

std::string Message(int number) { return GetMessageText(static_cast<unsigned short>(number)); }

std::string Joined(std::initializer_list<std::string> parts, const char* separator) {
    std::string out;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        if (!out.empty()) out += separator;
        out += part;
    }
    return out;
}
}  // namespace

// A table of the report being laid out: its columns, its cursor over the file, and the tables
// whose rows hang on its rows.
struct ListReportLayout::Table {
    const DatasetTable* schema = nullptr;
    std::vector<Column> columns;
    std::unique_ptr<DatasetRowCursor> rows;
    int idColumn = -1;      // its own row id
    int masterColumn = -1;  // the master row id of its rows
    std::vector<Table*> children;
};

ListReportLayout::ListReportLayout(const TextMetrics& metrics, ReportPageSink& sink, Options options)
    : metrics_(metrics), sink_(sink), options_(std::move(options)) {}

ListReportLayout::~ListReportLayout() = default;

std::string ListReportLayout::Caption(const std::string& name) {
    const size_t point = name.rfind('.');
    return point == std::string::npos ? name : name.substr(point + 1);
}

bool ListReportLayout::Render(const std::string& path) {
    path_ = path;
    summary_ = ReportDatasetSummary::Read(path);
    if (!summary_.Error().empty()) {
        error_ = summary_.Error();
        return false;
    }
    const int copies = std::clamp(std::atoi(summary_.Parameter(0, "NumeroCopie").c_str()), 1, MaxCopies);
    for (int copy = 0; copy < copies; ++copy) {
        const std::string first = summary_.Parameter(0, "NumPagIniziale");
        year_ = summary_.Parameter(0, "AnnoNumerazione");
        register_ = !first.empty() && !year_.empty();
        pageNumber_ = register_ ? std::max(1L, std::atol(first.c_str())) - 1 : 0;
        for (report_ = 0; report_ < static_cast<int>(summary_.Reports().size()); ++report_) {
            RenderReport(report_);
            if (!error_.empty()) return false;
        }
    }
    return true;
}

// ---- Columns ---------------------------------------------------------------------------------

ListReportLayout::Column ListReportLayout::MakeColumn(const DatasetTable& table, const std::string& name,
                                                      const std::string& caption, int chars,
                                                      const PageFont& font) const {
    Column column;
    column.index = table.Find(name);
    column.caption = caption;
    if (column.index >= 0) {
        const DatasetColumn& declared = table.columns[static_cast<size_t>(column.index)];
        column.type = declared.type;
        column.decimals = declared.decimals;
        if (chars <= 0) {
            size_t widest = std::max(declared.widest, caption.size());
            if (declared.type == 'C' || declared.type == '\0') widest = std::min(widest, std::max(WidestGenericText, caption.size()));
            chars = static_cast<int>(std::max<size_t>(widest, 1));
        }
    }
    if (chars <= 0) chars = static_cast<int>(std::max<size_t>(caption.size(), 1));
    const bool numeric = column.index >= 0 && ReportValueFormat::IsNumeric(table.columns[static_cast<size_t>(column.index)]);
    column.align = numeric ? TextAlign::Right : TextAlign::Left;
    column.width = metrics_.Width(std::string(static_cast<size_t>(chars), '0'), font) + Padding;
    return column;
}

std::vector<ListReportLayout::Column> ListReportLayout::ChooseColumns(const DatasetTable& table,
                                                                      const std::vector<TemplateColumn>* chosen,
                                                                      const PageFont& font) const {
    std::vector<Column> columns;
    if (chosen) {
        for (const TemplateColumn& t : *chosen) {
            Column column = MakeColumn(table, t.name, t.caption, t.width, font);
            if (t.decimals >= 0) column.decimals = t.decimals;
            column.blankWhenZero = t.blankWhenZero;
            if (t.align == 'L') column.align = TextAlign::Left;
            if (t.align == 'R') column.align = TextAlign::Right;
            if (t.align == 'C') column.align = TextAlign::Center;
            columns.push_back(std::move(column));
        }
        return columns;
    }
    const bool anyComputed = std::any_of(table.columns.begin(), table.columns.end(), [](const DatasetColumn& c) {
        return c.declared && IsComputed(c.name) && !IsFixedColumn(c.name);
    });
    for (const DatasetColumn& c : table.columns) {
        if (IsFixedColumn(c.name) || !c.declared) continue;
        if (anyComputed ? !IsComputed(c.name) : !c.hasValue) continue;
        columns.push_back(MakeColumn(table, c.name, Caption(c.name), 0, font));
    }
    return columns;
}

double ListReportLayout::TotalWidth(const std::vector<Column>& columns) {
    double width = 0;
    for (const Column& column : columns) width += column.width;
    return width;
}

bool ListReportLayout::LoadTemplate(const DatasetReport& report, ReportTemplate& found) {
    if (options_.templateFolder.empty() || report.id <= 0) return false;
    if (found.ReadFor(options_.templateFolder, report.id)) return true;
    if (!found.Error().empty()) {
        // One message a file, however many reports or copies use it.
        const std::string file = found.Error().substr(0, found.Error().find(": "));
        if (std::find(reportedTemplates_.begin(), reportedTemplates_.end(), file) == reportedTemplates_.end()) {
            reportedTemplates_.push_back(file);
            char text[2048];
            std::snprintf(text, sizeof text, Message(TemplateMessage).c_str(), file.c_str());
            if (options_.notify) options_.notify(text);
        }
    }
    return false;
}

// ---- One report --------------------------------------------------------------------------------

void ListReportLayout::RenderReport(int report) {
    const DatasetReport& r = summary_.Reports()[static_cast<size_t>(report)];
    ReportTemplate layout;
    const bool templated = LoadTemplate(r, layout);
    font_ = PageFont{false, templated && layout.fontSize > 0 ? layout.fontSize : DefaultFontSize, false};

    tables_.clear();
    body_ = nullptr;
    const std::string bodyName = r.dataMember.empty() || !r.Table(r.dataMember) ? "Corpo" : r.dataMember;
    for (const DatasetTable& schema : r.tables) {
        if (schema.name == "Testata" || schema.name == "Piede") continue;
        const bool isBody = schema.name == bodyName;
        if (!isBody && schema.master.empty()) continue;
        auto table = std::make_unique<Table>();
        table->schema = &schema;
        const std::vector<TemplateColumn>* chosen =
            templated ? (isBody ? &layout.body : layout.DetailColumns(schema.name)) : nullptr;
        table->columns = ChooseColumns(schema, chosen, font_);
        table->idColumn = schema.Find("CALCOLATO.ID_Riga");
        table->masterColumn = schema.Find(schema.slaveColumn);
        table->rows = std::make_unique<DatasetRowCursor>(schema, report);
        if (!table->rows->Open(path_)) {
            error_ = table->rows->Error();
            return;
        }
        if (isBody) body_ = table.get();
        tables_.push_back(std::move(table));
    }
    for (auto& table : tables_)
        for (auto& other : tables_)
            if (other->schema->master == table->schema->name && other.get() != table.get())
                table->children.push_back(other.get());

    // Orientation: the template's, else the report's; a table too wide for it goes landscape, and
    // one too wide for landscape too becomes bands.
    page_ = ReportPage{};
    page_.landscape = templated && layout.orientation ? layout.orientation == 'L' : r.landscape;
    bands_ = false;
    if (body_) {
        const double width = TotalWidth(body_->columns);
        if (width > page_.Width() - 2 * Margin) {
            page_.landscape = true;
            bands_ = width > page_.Width() - 2 * Margin;
        }
    }
    pageOpen_ = false;
    NewPage();
    if (body_) {
        for (auto& table : tables_)
            if (table.get() != body_) table->rows->Next();
        while (body_->rows->Next()) EmitRow(*body_, 0);
        for (auto& table : tables_)
            if (!table->rows->Error().empty()) error_ = table->rows->Error();
    }
    if (const DatasetTable* footer = r.Table("Piede"); footer && footer->rows > 0) {
        Table table;
        table.schema = footer;
        table.columns = ChooseColumns(*footer, templated && !layout.footer.empty() ? &layout.footer : nullptr, font_);
        table.rows = std::make_unique<DatasetRowCursor>(*footer, report);
        if (table.rows->Open(path_)) DrawFooter(table);
    }
    FlushPage();
}

void ListReportLayout::EmitRow(Table& table, int level) {
    const double indent = level * LevelIndent;
    if (bands_ && &table == body_) DrawBand(table.columns, *table.rows, indent);
    else DrawRow(table.columns, *table.rows, indent);
    const long id = table.rows->Number(table.idColumn);
    for (Table* child : table.children) {
        bool first = true;
        // Rows of a master before this one (none in a dataset the writer made) are passed over.
        while (child->rows->HasRow() && child->rows->Number(child->masterColumn) < id) child->rows->Next();
        while (child->rows->HasRow() && child->rows->Number(child->masterColumn) == id) {
            if (first) {
                PageFont captions = font_;
                captions.bold = true;
                Space(metrics_.LineHeight(captions));
                DrawCaptions(child->columns, indent + LevelIndent);
                first = false;
            }
            EmitRow(*child, level + 1);
            child->rows->Next();
        }
    }
}

// ---- Drawing -----------------------------------------------------------------------------------

void ListReportLayout::Text(double x, double y, double width, std::string text, const PageFont& font,
                            TextAlign align) {
    if (text.empty()) return;
    // A text wider than its box is cut (never drawn over its neighbour): first to as many
    // characters as the narrowest could fill, then one by one.
    if (width > 0) {
        const double narrowest = 0.2 * font.size;
        if (narrowest > 0 && text.size() > width / narrowest + 1) text.resize(static_cast<size_t>(width / narrowest) + 1);
        while (!text.empty() && metrics_.Width(text, font) > width) text.pop_back();
    }
    page_.items.push_back(PageText{x, y, width, std::move(text), font, align});
}

void ListReportLayout::Rule(double y, double thickness) {
    page_.items.push_back(PageLine{Margin, y, page_.Width() - Margin, y, thickness});
}

std::string ListReportLayout::PageLabel() const {
    if (register_) return year_ + "/" + std::to_string(pageNumber_);
    return Message(50711) + " " + std::to_string(pageNumber_);
}

void ListReportLayout::FlushPage() {
    if (!pageOpen_) return;
    sink_.Page(page_);
    ++pages_;
    page_.items.clear();
    pageOpen_ = false;
}

void ListReportLayout::NewPage() {
    FlushPage();
    pageOpen_ = true;
    ++pageNumber_;
    y_ = Margin;
    DrawHeading();
    if (body_ && !bands_) DrawCaptions(body_->columns, 0);
}

void ListReportLayout::Space(double height) {
    if (y_ + height > page_.Height() - Margin) NewPage();
}

void ListReportLayout::DrawHeading() {
    const double right = page_.Width() - Margin;
    const PageFont small{false, 8, false};
    const PageFont bold{false, 10, true};
    double x = Margin;
    double top = y_;
    if (const ReportInfo* company = options_.company) {
        const std::string logo = company->logo.empty() ? std::string() : FileLookup::Resolve(company->logo);
        if (!logo.empty() && !FileLookup::IsFolder(logo)) {
            page_.items.push_back(PageImage{Margin, y_, 60, 30, logo});
            x += 66;
        }
        Text(x, y_, right - x - 120, company->name, bold, TextAlign::Left);
        y_ += metrics_.LineHeight(bold);
        const std::string place = Joined({company->postCode, company->town,
                                          company->province.empty() ? "" : "(" + company->province + ")"}, " ");
        for (const std::string& line : {Joined({company->address1, company->address2}, " "), place,
                                        Joined({company->vatNumber.empty() ? "" : Message(50712) + " " + company->vatNumber,
                                                company->fiscalCode.empty() ? "" : Message(50713) + " " + company->fiscalCode},
                                               " - ")}) {
            if (line.empty()) continue;
            Text(x, y_, right - x - 120, line, small, TextAlign::Left);
            y_ += metrics_.LineHeight(small);
        }
    }
    Text(right - 120, top, 120, options_.today, small, TextAlign::Right);
    Text(right - 120, top + metrics_.LineHeight(small), 120, PageLabel(), small, TextAlign::Right);
    y_ = std::max(y_, top + 2 * metrics_.LineHeight(small)) + 4;

    const DatasetReport& r = summary_.Reports()[static_cast<size_t>(report_)];
    std::string title = register_ ? summary_.HeadingValue(report_, "CALCOLATO.IntestazioneBollato") : std::string();
    if (title.empty()) title = summary_.HeadingValue(report_, "CALCOLATO.Titolo");
    if (title.empty()) title = r.title;
    const PageFont titleFont{false, 12, true};
    Text(Margin, y_, right - Margin, title, titleFont, TextAlign::Center);
    y_ += metrics_.LineHeight(titleFont);
    const std::string year = summary_.HeadingValue(report_, "CALCOLATO.Esercizio");
    for (const std::string& line : {year.empty() ? std::string() : Message(50714) + " " + year,
                                    summary_.HeadingValue(report_, "CALCOLATO.Testata1"),
                                    summary_.HeadingValue(report_, "CALCOLATO.Testata2")}) {
        if (line.empty()) continue;
        Text(Margin, y_, right - Margin, line, small, TextAlign::Center);
        y_ += metrics_.LineHeight(small);
    }
    y_ += 2;
    Rule(y_, 1);
    y_ += 3;
}

void ListReportLayout::DrawCaptions(const std::vector<Column>& columns, double indent) {
    PageFont font = font_;
    font.bold = true;
    double x = Margin + indent;
    for (const Column& column : columns) {
        Text(x + Padding / 2, y_, column.width - Padding, column.caption, font, column.align);
        x += column.width;
    }
    y_ += metrics_.LineHeight(font);
    page_.items.push_back(PageLine{Margin + indent, y_, std::min(x, page_.Width() - Margin), y_, 0.3});
    y_ += 1;
}

std::string ListReportLayout::Shown(const Column& column, const DatasetRowCursor& row) const {
    if (column.index < 0) return std::string();
    const std::string& value = row.Value(column.index);
    if (value.empty() || (column.blankWhenZero && ReportValueFormat::IsZero(value))) return std::string();
    return ReportValueFormat::Format(column.type, column.decimals, value);
}

void ListReportLayout::DrawRow(const std::vector<Column>& columns, const DatasetRowCursor& row, double indent) {
    const double height = metrics_.LineHeight(font_);
    Space(height);
    double x = Margin + indent;
    for (const Column& column : columns) {
        Text(x + Padding / 2, y_, column.width - Padding, Shown(column, row), font_, column.align);
        x += column.width;
    }
    y_ += height;
}

// A row too wide for the page: its cells, caption and value, one after the other, wrapped across
// the width; a thin rule under it.
void ListReportLayout::DrawBand(const std::vector<Column>& columns, const DatasetRowCursor& row, double indent) {
    const double height = metrics_.LineHeight(font_);
    const double left = Margin + indent, right = page_.Width() - Margin;
    PageFont captionFont = font_;
    captionFont.bold = true;
    int lines = 1;
    for (double x = left; const Column& column : columns) {
        const double width = std::min(column.width + metrics_.Width(column.caption + ": ", captionFont), right - left);
        if (x + width > right && x > left) {
            x = left;
            ++lines;
        }
        x += width;
    }
    Space(height * lines + 2);
    double x = left;
    for (const Column& column : columns) {
        const double captionWidth = metrics_.Width(column.caption + ": ", captionFont);
        const double width = std::min(column.width + captionWidth, right - left);
        if (x + width > right && x > left) {
            x = left;
            y_ += height;
        }
        Text(x, y_, captionWidth, column.caption + ":", captionFont, TextAlign::Left);
        Text(x + captionWidth, y_, width - captionWidth - Padding, Shown(column, row), font_, column.align);
        x += width;
    }
    y_ += height + 1;
    page_.items.push_back(PageLine{left, y_, right, y_, 0.2});
    y_ += 1;
}

void ListReportLayout::DrawFooter(Table& footer) {
    PageFont bold = font_;
    bold.bold = true;
    while (footer.rows->Next()) {
        Space(metrics_.LineHeight(bold) * 2 + 4);
        y_ += 2;
        Rule(y_, 1);
        y_ += 3;
        DrawBand(footer.columns, *footer.rows, 0);
    }
}
