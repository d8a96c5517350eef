// The spreadsheet workbook of the exports: the file written is read back from its zip (unzip) and
// its sheet and shared strings parsed, so the cells are checked as a spreadsheet program finds them.
#include "XlsxWorkbook.h"

#include "ProcessLauncher.h"
#include "ProgramOutput.h"
#include "support/BoxRecordingTest.h"
#include "support/ScratchFolder.h"
#include "support/StandInProgram.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

// A member of the workbook's zip; a workbook without texts has no shared strings.
std::string Member(const std::string& xlsx, const std::string& member, bool required = true) {
    ProgramOutput::Result r = ProgramOutput::Run({"unzip", "-p", xlsx, member}, 10000, 1 << 24);
    if (required) EXPECT_TRUE(r.finished && r.exitCode == 0) << member;
    return r.output;
}

// What a reader finds in a cell: "s:<text>" for a text, "n:<number>" for a number, "f:<formula>";
// a bold cell is marked with a trailing "|b".
struct Sheet {
    std::map<std::string, std::string> cells;
    std::map<int, double> widths;
    std::string name;
};

Sheet ReadSheet(const std::string& xlsx) {
    Sheet sheet;
    tinyxml2::XMLDocument strings, data, styles, book;
    std::vector<std::string> shared;
    const std::string sst = Member(xlsx, "xl/sharedStrings.xml", false);
    if (!sst.empty()) {
        EXPECT_EQ(strings.Parse(sst.c_str(), sst.size()), tinyxml2::XML_SUCCESS) << sst;
        for (auto* si = strings.RootElement()->FirstChildElement("si"); si; si = si->NextSiblingElement("si"))
            shared.push_back(si->FirstChildElement("t")->GetText() ? si->FirstChildElement("t")->GetText() : "");
    }
    const std::string style = Member(xlsx, "xl/styles.xml");
    EXPECT_EQ(styles.Parse(style.c_str(), style.size()), tinyxml2::XML_SUCCESS);
    std::vector<bool> boldFonts, boldStyles;
    for (auto* f = styles.RootElement()->FirstChildElement("fonts")->FirstChildElement("font"); f;
         f = f->NextSiblingElement("font"))
        boldFonts.push_back(f->FirstChildElement("b") != nullptr);
    for (auto* x = styles.RootElement()->FirstChildElement("cellXfs")->FirstChildElement("xf"); x;
         x = x->NextSiblingElement("xf"))
        boldStyles.push_back(boldFonts.at(x->IntAttribute("fontId")));

    const std::string xml = Member(xlsx, "xl/worksheets/sheet1.xml");
    EXPECT_EQ(data.Parse(xml.c_str(), xml.size()), tinyxml2::XML_SUCCESS) << xml;
    if (auto* cols = data.RootElement()->FirstChildElement("cols"))
        for (auto* c = cols->FirstChildElement("col"); c; c = c->NextSiblingElement("col"))
            sheet.widths[c->IntAttribute("min")] = c->DoubleAttribute("width");
    for (auto* row = data.RootElement()->FirstChildElement("sheetData")->FirstChildElement("row"); row;
         row = row->NextSiblingElement("row")) {
        for (auto* c = row->FirstChildElement("c"); c; c = c->NextSiblingElement("c")) {
            const char* type = c->Attribute("t");
            const char* value = c->FirstChildElement("v") ? c->FirstChildElement("v")->GetText() : "";
            std::string shown;
            if (auto* f = c->FirstChildElement("f")) shown = std::string("f:") + f->GetText();
            else if (type && std::string(type) == "s") shown = "s:" + shared.at(std::stoul(value));
            else shown = std::string("n:") + value;
            if (boldStyles.at(c->IntAttribute("s"))) shown += "|b";
            sheet.cells[c->Attribute("r")] = shown;
        }
    }
    const std::string workbook = Member(xlsx, "xl/workbook.xml");
    EXPECT_EQ(book.Parse(workbook.c_str(), workbook.size()), tinyxml2::XML_SUCCESS);
    sheet.name = book.RootElement()->FirstChildElement("sheets")->FirstChildElement("sheet")->Attribute("name");
    return sheet;
}

std::vector<std::string> Files(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

class XlsxWorkbookTest : public BoxRecordingTest {
protected:
    void TearDown() override {
        ProcessLauncher::SetDesktopOpener("xdg-open");
        BoxRecordingTest::TearDown();
    }
    ScratchFolder dir_;
};

}  // namespace

TEST_F(XlsxWorkbookTest, CellsWrittenAreTheCellsReadBack) {
    const std::string path = dir_.File("fatturato.xlsx");
    {
        XlsxWorkbook book(path);
        SpreadsheetSink::Install(&book);
        // A heading row in bold, set before its cells; widths; a code kept as text; Windows-1252
        // letters; numbers; a formula; the last column; a control character in a text.
        EXPECT_TRUE(book.SetRangeBold(1, 1, 3, 1));
        EXPECT_TRUE(book.SetColumnWidth(2, 42.5));
        EXPECT_TRUE(book.SetSheetName("Fatturato 2024 \xE0"));
        EXPECT_EQ(WriteSpreadsheetText(1, 1, "Codice"), 1);
        EXPECT_EQ(WriteSpreadsheetText(2, 1, "Ragione sociale"), 1);
        EXPECT_EQ(WriteSpreadsheetText(3, 1, "Importo \x80"), 1);
        EXPECT_EQ(WriteSpreadsheetText(1, 2, "'000123"), 1);
        EXPECT_EQ(WriteSpreadsheetText(2, 2, "Citt\xE0 & C. <Perch\xE9> \x93virgolette\x94"), 1);
        EXPECT_EQ(WriteSpreadsheetNumber(3, 2, 1234.5), 1);
        EXPECT_EQ(WriteSpreadsheetNumber(4, 2, -0.01), 1);
        EXPECT_EQ(WriteSpreadsheetText(6, 2, "=D2-E2"), 1);
        EXPECT_EQ(WriteSpreadsheetText(27, 3, "AA"), 1);
        EXPECT_EQ(WriteSpreadsheetNumber(78, 3, 7), 1);
        EXPECT_EQ(WriteSpreadsheetText(1, 4, "a\x01" "b"), 1);
        EXPECT_EQ(WriteSpreadsheetText(1, 2, "'000124"), 1);  // the same cell again: the last write stays
        EXPECT_TRUE(book.Save());
    }
    EXPECT_EQ(SpreadsheetSink::Current(), nullptr) << "a closed workbook is no longer the open spreadsheet";
    EXPECT_TRUE(boxes_.empty());

    Sheet sheet = ReadSheet(path);
    const std::map<std::string, std::string> expected = {
        {"A1", "s:Codice|b"},
        {"B1", "s:Ragione sociale|b"},
        {"C1", "s:Importo \u20AC|b"},
        {"A2", "s:000124"},
        {"B2", "s:Citt\u00E0 & C. <Perch\u00E9> \u201Cvirgolette\u201D"},
        {"C2", "n:1234.5"},
        {"D2", "n:-0.01"},
        {"F2", "f:D2-E2"},
        {"AA3", "s:AA"},
        {"BZ3", "n:7"},
        {"A4", "s:a_x0001_b"},
    };
    EXPECT_EQ(sheet.cells, expected);
    EXPECT_EQ(sheet.widths.size(), 1u);
    EXPECT_NEAR(sheet.widths[2], 42.5, 1.0);
    EXPECT_EQ(sheet.name, "Fatturato 2024 \u00E0");
}

TEST_F(XlsxWorkbookTest, CellsAndSettingsOutsideTheLimitsAreRefused) {
    XlsxWorkbook book(dir_.File("limiti.xlsx"));
    SpreadsheetSink::Install(&book);
    struct Case {
        const char* what;
        bool written;
    };
    const Case cases[] = {
        {"column 0", WriteSpreadsheetText(0, 1, "x") == 1},
        {"column 79", WriteSpreadsheetNumber(79, 1, 1) == 1},
        {"row 0", WriteSpreadsheetText(1, 0, "x") == 1},
        {"row past the sheet", book.WriteText(1, 1048577, "x")},
        {"not a number", WriteSpreadsheetNumber(1, 1, std::nan("")) == 1},
        {"infinite", WriteSpreadsheetNumber(1, 1, std::numeric_limits<double>::infinity()) == 1},
        {"text longer than a cell", book.WriteText(1, 1, std::string(32768, 'x'))},
        {"bold range with the last column first", book.SetRangeBold(3, 1, 2, 5)},
        {"bold range with the last row first", book.SetRangeBold(1, 5, 2, 1)},
        {"bold range past column 78", book.SetRangeBold(1, 1, 79, 1)},
        {"width of column 79", book.SetColumnWidth(79, 10)},
        {"negative width", book.SetColumnWidth(1, -1)},
        {"empty sheet name", book.SetSheetName("")},
        {"sheet name of 32 characters", book.SetSheetName(std::string(32, 'a'))},
        {"sheet name with a slash", book.SetSheetName("Clienti/Fornitori")},
        {"sheet name with brackets", book.SetSheetName("[Clienti]")},
        {"sheet name in apostrophes", book.SetSheetName("'Clienti'")},
    };
    for (const Case& c : cases) EXPECT_FALSE(c.written) << c.what;
    EXPECT_TRUE(book.WriteText(1, 1, std::string(32767, 'x')));
    EXPECT_TRUE(book.SetSheetName(std::string(31, 'a')));
    SpreadsheetSink::Install(nullptr);
}

TEST_F(XlsxWorkbookTest, AFileThatCannotBeWrittenGivesOneMessageAndNoFile) {
    std::filesystem::create_directory(dir_.File("cartella.xlsx"));
    const std::string places[] = {dir_.File("manca/fatturato.xlsx"), dir_.File("cartella.xlsx"), ""};
    for (const std::string& place : places) {
        SCOPED_TRACE(place);
        boxes_.clear();
        const std::vector<std::string> before = Files(dir_.Path());
        XlsxWorkbook book(place);
        EXPECT_TRUE(book.WriteText(1, 1, "Codice"));
        EXPECT_FALSE(book.Save());
        EXPECT_FALSE(book.Error().empty());
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_NE(boxes_[0].find("Impossibile scrivere il file " + place), std::string::npos) << boxes_[0];
        EXPECT_EQ(Files(dir_.Path()), before) << "nothing left beside the file";
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir_.File("cartella.xlsx")));
}

TEST_F(XlsxWorkbookTest, ASaveReplacesAnOlderFileWholeAndShowHandsItToTheDesktop) {
    const std::string path = dir_.Write("fatturato.xlsx", "vecchio");
    StandInProgram opener(dir_, "opener");
    ProcessLauncher::SetDesktopOpener(opener.Path());
    XlsxWorkbook book(path);
    EXPECT_TRUE(book.WriteNumber(1, 1, 5));
    EXPECT_TRUE(book.Show());
    EXPECT_EQ(opener.Arguments(), std::vector<std::string>{path});
    EXPECT_EQ(ReadSheet(path).cells, (std::map<std::string, std::string>{{"A1", "n:5"}}));
    EXPECT_EQ(Files(dir_.Path()).size(), 4u) << "the workbook and the opener's three files, no temporary file";
}
