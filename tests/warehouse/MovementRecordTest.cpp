// The stock-movement record on both databases: movement numbers from the counter in their three
// forms, the stamps of insert and update, the size rows reached through their seam, the row
// selections by kind and the export of the selected rows to the shared files under a lock.
#include "admin/QVObjQVCONFIG.h"
#include "db/QVDbase.h"
#include "platform/Path.h"
#include "support/RecordTest.h"
#include "SizeRowsStandIn.h"
#include "warehouse/QVObjMOVIMAG.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {
const char* Padded30(const char* code) {
    static std::deque<std::string> kept;
    std::string text = code;
    text.resize(30, ' ');
    kept.push_back(text);
    return kept.back().c_str();
}
template <size_t N>
void Set(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}

}  // namespace

class MovementRecordTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Movements().CreateTable(0));
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE ANAMAGA (CODICE char(30), DESCRIZION char(40), UNITAMIVEN char(3), "
                                        "RAGGRUPFIS char(5), VALORIZZAZ char(1))"));
        ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO ANAMAGA VALUES ('A1','Vite','PZ','R1','S')"));
        ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO ANAMAGA VALUES ('A2','Dado','PZ','R0','N')"));
    }
    void TearDown() override {
        unsetenv("XDG_DOCUMENTS_DIR");
        QVObjMOVIMAG::OpeningCausal[0] = '\0';
        records_.clear();
        RecordTest::TearDown();
    }
    QVObjMOVIMAG& Movements(bool joined = false) {
        records_.push_back(std::make_unique<QVObjMOVIMAG>(Db(), "2026", "20261218", 2, 3, 2, 2, "MARIO", 0, false, joined));
        return *records_.back();
    }
    void Add(const char* number, const char* row, const char* kind, const char* date, const char* article,
             const char* causal = "V01", const char* inventory = "N") {
        QVObjMOVIMAG& movement = Movements();
        Set(movement.ESERCIZIO, "2026");
        Set(movement.NUMERO, number);
        Set(movement.RIGA, row);
        Set(movement.TIPO, kind);
        Set(movement.DATA, date);
        Set(movement.ARTICOLO, article);
        Set(movement.CAUSALE, causal);
        Set(movement.INVENTARIO, inventory);
        Set(movement.VAVEVOZED, "001");
        movement.SetQuantity(2.5);
        ASSERT_TRUE(movement.Insert());
    }
    static std::vector<std::string> Selected(QVObjMOVIMAG& movement, bool selected) {
        std::vector<std::string> keys;
        for (bool more = selected; more; more = movement.Fetch())
            keys.push_back(std::string(movement.NUMERO) + "/" + movement.RIGA);
        return keys;
    }
    std::vector<std::unique_ptr<QVObjMOVIMAG>> records_;
};

TEST(MovementNumberTest, CounterValuesGiveTheirSevenCharacterForms) {
    const std::pair<long, const char*> cases[] = {{1, "0000001"},          {9999999, "9999999"},    {10000000, "A000000"},
                                                  {34999999, "Y999999"},   {35000000, "Z000000"},   {35000036, "Z000010"},
                                                  {-1, "-000001"}};
    for (const auto& [value, expected] : cases) {
        char number[8];
        QVObjMOVIMAG::FormatMovementNumber(value, number);
        EXPECT_STREQ(number, expected) << value;
    }
}

TEST_P(MovementRecordTest, NewNumbersAreDrawnFromTheCounter) {
    QVObjQVCONFIG counters(Db());
    ASSERT_TRUE(counters.CreateTable(0));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE QVCONFIG SET NDATA=10000000 WHERE CODICE=90001"));
    QVObjMOVIMAG& movement = Movements();
    movement.RowCounter = 12;
    ASSERT_TRUE(movement.AssignNewNumber());
    EXPECT_STREQ(movement.NUMERO, "A000000");
    EXPECT_EQ(movement.RowCounter, 0);
    ASSERT_TRUE(movement.AssignNewNumber());
    EXPECT_STREQ(movement.NUMERO, "A000001");
    ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM QVCONFIG WHERE CODICE=90001"));
    EXPECT_FALSE(movement.AssignNewNumber());
    EXPECT_EQ(movement.NUMERO[0], '-');
    Errors().clear();
}

TEST_P(MovementRecordTest, ClearedRowAndWorkingFields) {
    QVObjMOVIMAG& movement = Movements();
    EXPECT_FALSE(movement.ExcludeOpening);
    EXPECT_DOUBLE_EQ(movement.QUANTCONFE, 1);
    EXPECT_STREQ(movement.EVASION_SN, "N");
    EXPECT_STREQ(movement.ATTSPEDIZ, "N");
    EXPECT_STREQ(movement.AGG_TOTALI, "S");
    EXPECT_STREQ(movement.NOTARIP_SN, "S");
    EXPECT_EQ(movement.JournalOrder, 'D');
    double zeros[QVObjMOVIMAG::Sizes] = {};
    movement.SetSizeQuantities(zeros);
    EXPECT_DOUBLE_EQ(movement.QUANTITA, 0);
    EXPECT_TRUE(movement.HasSizes);
    double sizes[QVObjMOVIMAG::Sizes] = {1, 2, 0, 3.5};
    movement.SetSizeFulfilled(sizes);
    EXPECT_DOUBLE_EQ(movement.EVASO, 6.5);
    movement.SetQuantity(4);
    EXPECT_FALSE(movement.HasSizes);
    EXPECT_DOUBLE_EQ(movement.PostingQuantity, 4);
}

TEST_P(MovementRecordTest, InsertAndUpdateStampTheRowAndSizeRowsAreReachedThroughTheSeam) {
    QVObjMOVIMAG& movement = Movements();
    Set(movement.NUMERO, "0000007");
    Set(movement.RIGA, "00001");
    Set(movement.RIGAPROT, "99999");
    Set(movement.UTENTE, "ALTRO");
    Set(movement.TIPO, "MM");
    Set(movement.MOVITAG_SN, "S");
    ASSERT_TRUE(movement.Insert());
    auto standIn = std::make_unique<SizeRowsStandIn>();
    auto& sizeRows = standIn->rows;
    QVObjMOVIMAG& reader = Movements();
    reader.SetSizeRows(std::move(standIn));
    EXPECT_FALSE(reader.FindByCode("000000700001"));  // the size row is missing
    EXPECT_STREQ(reader.RIGAPROT, "00001");
    EXPECT_STREQ(reader.UTENTE, "MARIO   ");
    sizeRows["000000700001"];
    ASSERT_TRUE(reader.FindByCode("000000700001"));
    EXPECT_TRUE(reader.HasSizes);

    // An update by a record without user keeps the row's user and marks the row written.
    QVObjMOVIMAG anonymous(Db(), "2026", "", 2, 3, 2, 2, "", 0, false, false);
    auto shared = std::make_unique<SizeRowsStandIn>();
    shared->rows["000000700001"];
    auto& sharedRows = shared->rows;
    anonymous.SetSizeRows(std::move(shared));
    ASSERT_TRUE(anonymous.FindByCode("000000700001"));
    anonymous.QUANTITA = 9;
    ASSERT_TRUE(anonymous.Update());
    EXPECT_EQ(QueryText("SELECT UTENTE FROM MOVIMAG").substr(0, 5), "MARIO");
    EXPECT_EQ(QueryText("SELECT AGGIORN_SN FROM MOVIMAG"), "S");
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT QUANTITA FROM MOVIMAG"), 9);

    ASSERT_TRUE(anonymous.FindByCode("000000700001"));
    ASSERT_TRUE(anonymous.Delete(true));  // its signs move nothing: only the rows go
    EXPECT_TRUE(sharedRows.empty());
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVIMAG"), "0");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(MovementRecordTest, RowSelectionsByKind) {
    Add("0000001", "00001", "DC", "20260105", "A1");
    Add("0000001", "00002", "DC", "20260105", "A2");
    Add("0000002", "00001", "MM", "20260110", "A1", "APE", "+");
    Add("0000003", "00001", "MM", "20260120", "A1");
    Add("0000004", "00001", "..", "20260115", "A1");
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIMAG SET EVASION_SN='S' WHERE NUMERO='0000001' AND RIGA='00002'"));
    Set(QVObjMOVIMAG::OpeningCausal, "APE");
    struct Case {
        int kind;
        const char* from;
        const char* to;
        bool joined;
        bool excludeOpening;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {0, "0000001", "", false, false, {"0000001/00001", "0000001/00002"}},
        {1, "20260101", "20261231", true, false, {"0000001/00001", "0000001/00002", "0000002/00001", "0000003/00001"}},
        {1, "20260106", "20260119", true, false, {"0000002/00001"}},
        {2, "0000001", "", false, false, {"0000001/00001"}},
        {4, "0000003", "", true, false, {"0000003/00001"}},
        {40, "0000001", "", true, false, {"0000001/00001", "0000001/00002"}},
        {5, Padded30("A1"), "20260115", false, false, {"0000001/00001", "0000002/00001", "0000004/00001"}},
        {5, Padded30("A1"), "", false, true, {"0000001/00001", "0000003/00001", "0000004/00001"}},
        {9, "0000001", "0000003", false, false, {"0000001/00001", "0000001/00002"}},
        {10, "000000120260101", "000000920261231", false, false, {"0000001/00001", "0000001/00002"}},
        {14, "0000002", "", false, false, {"0000002/00001"}},
        {222, "0000001", "AND RIGA>'00000'", false, false, {"0000001/00001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.from);
        QVObjMOVIMAG& movement = Movements(c.joined);
        movement.ExcludeOpening = c.excludeOpening;
        std::vector<std::string> rows = Selected(movement, movement.BrowseRange(c.from, c.to, c.kind));
        if (c.kind == 5) std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, c.rows);
    }
    // Kind 1 with the journal filters: valued articles only and fiscal groupings from R1.
    QVObjMOVIMAG& journal = Movements(true);
    journal.ValuedOnly = true;
    Set(journal.GroupingFrom, "R1");
    journal.JournalOrder = 'R';
    EXPECT_EQ(Selected(journal, journal.BrowseRange("20260101", "20261231", 1)),
              (std::vector<std::string>{"0000001/00001", "0000002/00001", "0000003/00001"}));
    // Kind 8 keeps the card period and selects nothing; unknown kinds select nothing.
    QVObjMOVIMAG& cards = Movements();
    EXPECT_FALSE(cards.BrowseRange("20260101", "20261231002", 8));
    EXPECT_STREQ(cards.CardTo, "20261231");
    EXPECT_STREQ(cards.CardWarehouse, "002");
    EXPECT_FALSE(cards.BrowseRange("", "", 99));
    EXPECT_FALSE(cards.BrowseRange("0000001", "", 1));  // the journal needs the article join
    EXPECT_TRUE(Errors().empty());
}

TEST_P(MovementRecordTest, ExportWritesTheRowsOfTheFirstKindWithRunningNumbersUnderALock) {
    setenv("XDG_DOCUMENTS_DIR", WorkFolder().c_str(), 1);
    Add("0000001", "00001", "DC", "20260105", "A1");
    Add("0000001", "00002", "MM", "20260105", "A2");
    Add("0000001", "00003", "DC", "20260105", "A2");
    std::string path = QVObjMOVIMAG::ExportFile("DC");
    EXPECT_EQ(path, Path::Join(Path::Join(WorkFolder(), "korfiles"), "rdocum.txt"));
    EXPECT_EQ(QVObjMOVIMAG::ExportFile(".."), "");
    {
        std::ofstream earlier(path);
        earlier << "2026" << "0000041" << "rest of an earlier line\n";
    }
    QVObjMOVIMAG& movement = Movements();
    ASSERT_TRUE(movement.BrowseRange("0000001", "", 3));
    std::string kind = movement.TIPO;
    ASSERT_TRUE(movement.WriteRecord(nullptr));
    std::vector<std::string> lines;
    std::ifstream written(QVObjMOVIMAG::ExportFile(kind.c_str()));
    for (std::string line; std::getline(written, line);) lines.push_back(line);
    size_t first = kind == "DC" ? 1 : 0;
    ASSERT_EQ(lines.size(), first + (kind == "DC" ? 2 : 1));
    std::vector<std::string> keys;
    for (size_t i = first; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].size(), lines[first].size());
        keys.push_back(lines[i].substr(0, 16) + "|" + lines[i].substr(16, 2));
    }
    if (kind == "DC") {
        EXPECT_EQ(keys, (std::vector<std::string>{"2026000004200001|DC", "2026000004300003|DC"}));
        EXPECT_NE(lines[1].find("            2.50000"), std::string::npos);
    } else {
        EXPECT_EQ(keys, (std::vector<std::string>{"2026000000100002|MM"}));
    }
    // A row of working kind exports nothing and is no failure; a file that cannot be opened is.
    Add("0000009", "00001", "..", "20260105", "A1");
    QVObjMOVIMAG& working = Movements();
    ASSERT_TRUE(working.BrowseRange("0000009", "", 3));
    EXPECT_TRUE(working.WriteRecord(nullptr));
    std::string blocked = Path::Join(WorkFolder(), "blocked");
    { std::ofstream file(blocked); }
    setenv("XDG_DOCUMENTS_DIR", blocked.c_str(), 1);
    ASSERT_TRUE(movement.BrowseRange("0000001", "", 3));
    EXPECT_FALSE(movement.WriteRecord(nullptr));
}

TELVO_DB_TEST_SUITE(MovementRecordTest);
