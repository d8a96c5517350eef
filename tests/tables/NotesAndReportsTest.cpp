// The standard notes and the report definitions on both databases: the language kept by every
// selection and by the deletion, the lines grouped under their note, and the search list that skips
// the reports whose layout file is missing from the folder, looked up in any letter case.
#include "db/QVDbase.h"
#include "support/RecordTest.h"
#include "tables/QVObjQVREPORT.h"
#include "tables/QVObjTABNOTE.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {
using List = std::vector<std::string>;
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
}  // namespace

class NotesAndReportsTest : public RecordTest {
protected:
    void AddLine(const char* code, const char* line, const char* text, const char* language) {
        std::string lang = language ? "'" + std::string(language) + "'" : "NULL";
        ASSERT_TRUE(Db()->ExecuteDirect((std::string("INSERT INTO TABNOTE (CODICE, NOTA, PROGRESSIV, LINGUA, STATO) VALUES ('") +
                                         code + "', '" + text + "', '" + line + "', " + lang + ", 'S')")
                                            .c_str()));
    }
    void AddNotes() {
        AddLine("00012", "00001", "Merce resa franco", nullptr);
        AddLine("00012", "00002", "destino", " ");
        AddLine("00012", "00003", "salvo accordi", nullptr);
        AddLine("00012", "00001", "Goods delivered", "E");
        AddLine("00020", "00001", "Pagamento anticipato", nullptr);
    }
    static List Lines(QVObjTABNOTE& notes, bool selected) {
        List lines;
        char buffer[200];
        for (bool more = selected; more; more = notes.Fetch()) {
            EXPECT_TRUE(notes.FormatBrowseLine(buffer, 0));
            lines.push_back(buffer);
        }
        return lines;
    }
};

TEST_P(NotesAndReportsTest, NoteLinesGroupedInTheirLanguage) {
    Db()->EnableOrderBy(true);
    QVObjTABNOTE notes(Db());
    ASSERT_TRUE(notes.CreateTable(0));
    AddNotes();
    EXPECT_EQ(Lines(notes, notes.BrowseFrom("", 0)),
              (List{"00012 " + Padded("Merce resa franco", 40), "      " + Padded("destino", 40),
                    "      " + Padded("salvo accordi", 40), "00020 " + Padded("Pagamento anticipato", 40)}));
    EXPECT_FALSE(notes.BrowseFrom("", 1));
    notes.SetLanguageFilter("E");
    EXPECT_EQ(Lines(notes, notes.BrowseFrom("", 0)), (List{"00012 " + Padded("Goods delivered", 40)}));
    EXPECT_FALSE(notes.FindByCode("0001200003"));
    notes.SetLanguageFilter("");
    ASSERT_TRUE(notes.FindByCode("0001200003"));
    EXPECT_EQ(std::string(notes.NOTA).substr(0, 13), "salvo accordi");
    EXPECT_EQ(Keys(notes, 0, notes.BrowseRange("00012", "", 1)), (List{"00012", "00012", "00012"}));
    EXPECT_EQ(Keys(notes, 0, notes.BrowseRange("00000", "00019", 0)), (List{"00012", "00012", "00012"}));
    EXPECT_FALSE(notes.FindByCode("00012' OR '1'='1"));

    notes.ClearRecord();
    ASSERT_TRUE(notes.BrowseRange("00000", "99999", 0));
    List printed;
    char line[200];
    do {
        std::strcpy(line, "none");
        ASSERT_TRUE(notes.FormatPrintLine(line, printed.size() == 1 ? 1 : 0));
        printed.push_back(line);
    } while (notes.Fetch());
    EXPECT_EQ(printed, (List{"  S     00012   " + Padded("Merce resa franco", 40), "none",
                             std::string(16, ' ') + Padded("salvo accordi", 40),
                             "  S     00020   " + Padded("Pagamento anticipato", 40)}))
        << "print kind 1 prints nothing and still advances the grouping";

    notes.SetLanguageFilter("E");
    ASSERT_TRUE(notes.DeleteNote("00012"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TABNOTE WHERE CODICE='00012'"), "3") << "only the English line";
    notes.SetLanguageFilter(" ");
    ASSERT_TRUE(notes.DeleteNote("00012"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TABNOTE"), "1");
    EXPECT_TRUE(notes.FindByCode("0002000001"));
    EXPECT_EQ(RecordText(notes), "10147\n00020\n" + Padded("Pagamento anticipato", 40) + "\n00001\nS\n\n\n");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(NotesAndReportsTest, ReportListSkipsMissingLayoutFiles) {
    Db()->EnableOrderBy(true);
    QVObjQVREPORT reports(Db());
    ASSERT_TRUE(reports.CreateTable(0));
    for (int i = 1; i <= 5; ++i) {
        char row[160];
        std::snprintf(row, sizeof row,
                      "INSERT INTO QVREPORT (CODICE, DESCRIZION, FILE1, FLAG1, STATO) VALUES ('%010d', 'Report %d', '%08d', 'S', 'S')",
                      i, i, i);
        ASSERT_TRUE(Db()->ExecuteDirect(row));
    }
    // A folder longer than 127 characters keeps its whole path.
    std::string folder = WorkFolder() + "/" + std::string(130, 'r');
    ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
    std::ofstream(folder + "/00000001.FRF") << "layout";
    std::ofstream(folder + "/00000004.frf") << "layout";
    ASSERT_EQ(std::system(("mkdir -p '" + folder + "/00000005.FRF'").c_str()), 0);
    auto listed = [&reports]() {
        List codes;
        char line[200];
        for (bool more = reports.BrowseFrom("", 1); more; more = reports.Fetch()) {
            EXPECT_TRUE(reports.FormatBrowseLine(line, 1));
            codes.push_back(line + 80);
            if (reports.IsEOF()) break;
        }
        return codes;
    };
    EXPECT_EQ(listed(), (List{"0000000001", "0000000002", "0000000003", "0000000004", "0000000005"}))
        << "with the filter off every row";
    reports.SetReportFolder(true, folder.c_str());
    EXPECT_EQ(listed(), (List{"0000000001", "0000000004", ""})) << "rows 2, 3 and 5 have no layout file";
    EXPECT_TRUE(reports.ReportFileExists("00000004"));
    EXPECT_FALSE(reports.ReportFileExists("../00000001"));
    EXPECT_FALSE(reports.ReportFileExists(""));
    ASSERT_TRUE(reports.FindByFile("00000004"));
    EXPECT_STREQ(reports.CODICE, "0000000004");
    char line[200];
    ASSERT_TRUE(reports.FormatPrintLine(line, 0));
    EXPECT_EQ(std::string(line), Padded("  S    0000000004  " + Padded("Report 4", 50) + "      S       00000004", 132));
    ASSERT_TRUE(reports.FormatPrintLine(line, 2));
    EXPECT_EQ(std::string(line), std::string(132, ' '));
    EXPECT_EQ(RecordText(reports), "10298\n");
    EXPECT_EQ(reports.GetKeyCount(), 2);
    EXPECT_STREQ(reports.GetBrowseTitle(), "Definizioni report");
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(NotesAndReportsTest);
