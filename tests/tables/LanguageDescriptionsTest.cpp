// The translations of code-table descriptions on both databases, one table of the members of the
// family: the key-2 search of one language with each row's master description (looked up once per
// code, emptied for a code the master lacks), the master's own search on keys 0 and 1 to its end,
// the lookup by language and code, the range, the print line with the descriptions in each
// member's order, the record text and the index under the common switch. Then the member without
// master and the transport texts.
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "tables/QVObjCAUTRASP.h"
#include "tables/QVObjCPG.h"
#include "tables/QVObjDESCPGLI.h"
#include "tables/QVObjDESMSPLI.h"
#include "tables/QVObjDESPORTI.h"
#include "tables/QVObjDESTRACU.h"
#include "tables/QVObjDESTRALI.h"
#include "tables/QVObjMODSPEDI.h"
#include "tables/QVObjTABPORTI.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
using List = std::vector<std::string>;
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
std::string Right(const std::string& text, size_t width) { return std::string(width - text.size(), ' ') + text; }

struct Member {
    const char* table;
    const char* masterTable;
    std::function<std::unique_ptr<LanguageDescriptionRecord>(QVDbase*)> make;
    std::function<std::unique_ptr<QVObject>(QVDbase*)> makeMaster;
    size_t codeWidth;
    size_t descriptionWidth;
    const char* title;
    // The key-2 list text widths of the two descriptions and the blanks after the language.
    size_t listWidth;
    const char* listGap;
    // The print line's blanks before the code; whether the master's description comes first.
    const char* printGap;
    bool masterFirst;
};

template <class Record>
std::function<std::unique_ptr<QVObject>(QVDbase*)> MakeMaster() {
    return [](QVDbase* db) { return std::make_unique<Record>(db); };
}

const Member Members[] = {
    {"DESPORTI", "TABPORTI", [](QVDbase* db) { return std::make_unique<QVObjDESPORTI>(db); }, MakeMaster<QVObjTABPORTI>(),
     3, 60, "Descrizioni Porti in Lingua", 36, "  ", "       ", true},
    {"DESTRALI", "CAUTRASP", [](QVDbase* db) { return std::make_unique<QVObjDESTRALI>(db); },
     MakeMaster<QVObjCAUTRASP>(), 3, 25, "Descrizioni Causali di Trasporto in Lingua", 25, " ", "       ", true},
    {"DESMSPLI", "MODSPEDI", [](QVDbase* db) { return std::make_unique<QVObjDESMSPLI>(db); },
     MakeMaster<QVObjMODSPEDI>(), 3, 60, "Descrizioni Modalit\xe0 di Spedizione in Lingua", 36, " ", "       ", true},
    {"DESCPGLI", "CPG", [](QVDbase* db) { return std::make_unique<QVObjDESCPGLI>(db, false); }, MakeMaster<QVObjCPG>(), 4,
     50, "Descrizioni Condizioni di Pagamento in Lingua", 35, " ", "      ", true},
};
}  // namespace

class LanguageDescriptionsTest : public RecordTest {
protected:
    void TearDown() override {
        UniqueCodeIndexes = false;
        RecordTest::TearDown();
    }
    bool Add(const char* table, const std::string& language, const std::string& code, const std::string& description) {
        return Db()->ExecuteDirect((std::string("INSERT INTO ") + table + " (LINGUA, CODICE, DESCRIZION, STATO) VALUES ('" +
                                    language + "', '" + code + "', '" + description + "', 'S')")
                                       .c_str());
    }
    bool AddMaster(const char* table, const std::string& code, const std::string& description) {
        return Db()->ExecuteDirect((std::string("INSERT INTO ") + table + " (CODICE, DESCRIZION, STATO) VALUES ('" + code +
                                    "', '" + description + "', 'S')")
                                       .c_str());
    }
};

TEST_P(LanguageDescriptionsTest, EveryMemberSearchesPrintsAndKeepsItsMaster) {
    Db()->EnableOrderBy(true);
    for (const Member& m : Members) {
        SCOPED_TRACE(m.table);
        UniqueCodeIndexes = false;
        ASSERT_TRUE(m.makeMaster(Db())->CreateTable(0));
        auto record = m.make(Db());
        ASSERT_TRUE(record->CreateTable(0));
        EXPECT_EQ(IndexCount(m.table), "2");
        auto code = [&](const char* text) { return Right(text, m.codeWidth); };
        ASSERT_TRUE(AddMaster(m.masterTable, code("1"), "Primo"));
        ASSERT_TRUE(AddMaster(m.masterTable, code("2"), "Secondo"));
        ASSERT_TRUE(Add(m.table, "E", code("1"), "First"));
        ASSERT_TRUE(Add(m.table, "E", code("9"), "Lost"));
        ASSERT_TRUE(Add(m.table, "E", code("2"), "Second"));
        ASSERT_TRUE(Add(m.table, "F", code("1"), "Premier"));

        EXPECT_EQ(record->GetKeyCount(), 3);
        EXPECT_STREQ(record->GetBrowseTitle(), m.title);
        EXPECT_STREQ(record->GetKeyCaption(2), "Lingua");
        EXPECT_EQ(record->GetKeyCaption(3), nullptr);
        EXPECT_EQ(std::string(record->GetKeyMask(1)), std::string(m.codeWidth, 'X'));
        EXPECT_FALSE(record->BrowseFrom("", 3));
        EXPECT_FALSE(record->BrowseFrom("", -1));

        // Key 2: one language, each row beside its master's description.
        std::strcpy(record->BrowseLanguage, "E");
        ASSERT_TRUE(record->BrowseFrom("", 2));
        List masters;
        List keys;
        do {
            masters.push_back(record->MasterDescription());
            keys.push_back(BrowseLine(*record, 2).second);
        } while (record->Fetch());
        EXPECT_EQ(keys, (List{code("1"), code("9"), code("2")}));
        EXPECT_EQ(masters, (List{Padded("Primo", m.descriptionWidth), "", Padded("Secondo", m.descriptionWidth)}))
            << "a code the master lacks shows no master description";
        ASSERT_TRUE(record->BrowseFrom("Second", 2));
        auto line = BrowseLine(*record, 2);
        std::string list = "E" + std::string(m.listGap) + code("2") + " " + Padded("Second", m.listWidth) + " " +
                           Padded("Secondo", m.listWidth);
        EXPECT_EQ(line.first, list.substr(0, 79)) << "the list text holds 79 characters";
        // Keys 0 and 1: the master's own rows, to their end.
        ASSERT_TRUE(record->BrowseFrom("", 1));
        EXPECT_EQ(Keys(*record, 1, true).size(), 2u);
        EXPECT_TRUE(record->IsEOF());
        EXPECT_FALSE(record->Fetch());
        // The lookup of language and code: the code is right-aligned to its width.
        EXPECT_FALSE(record->FindByCode("E1' OR '1'='1"));
        ASSERT_TRUE(record->FindByCode("F1"));
        char text[64] = "";
        ASSERT_TRUE(GetFieldValue(record.get(), "DESCRIZION", text, sizeof text));
        EXPECT_EQ(std::string(text), Padded("Premier", m.descriptionWidth));
        char buffer[400];
        ASSERT_TRUE(record->FormatPrintLine(buffer, 0));
        std::string translation = Padded("Premier", m.descriptionWidth);
        std::string master = Padded("Primo", m.descriptionWidth);
        EXPECT_EQ(std::string(buffer), "  F" + std::string(m.printGap) + code("1") + "    " +
                                           (m.masterFirst ? master + "  " + translation : translation + "  " + master));
        std::string recordText = RecordText(*record);
        EXPECT_EQ(recordText, std::to_string(record->GetObjectId()) + "\nF\n" + code("1") + "\n" + translation + "\nS\n\n\n");
        ASSERT_TRUE(record->FindByCode("E9"));
        ASSERT_TRUE(record->FormatPrintLine(buffer, 1));
        std::string blank(m.descriptionWidth, ' ');
        std::string lost = Padded("Lost", m.descriptionWidth);
        EXPECT_EQ(std::string(buffer), "  E" + std::string(m.printGap) + code("9") + "    " +
                                           (m.masterFirst ? blank + "  " + lost : lost + "  " + blank))
            << "a master without the code prints a blank";
        auto copy = m.make(Db());
        ASSERT_TRUE(ReadText(*copy, recordText));
        EXPECT_EQ(RecordText(*copy), recordText);
        // The range: language and description together.
        std::string low = Db()->LowValue(static_cast<int>(m.descriptionWidth) + 1);
        std::string high = Db()->HighValue(static_cast<int>(m.descriptionWidth) + 1);
        EXPECT_EQ(Keys(*record, 2, record->BrowseRange(low.c_str(), high.c_str(), 0)),
                  (List{code("1"), code("9"), code("2"), code("1")}));
        std::string onlyE = "E" + std::string(Db()->HighValue(static_cast<int>(m.descriptionWidth)));
        EXPECT_EQ(Keys(*record, 2, record->BrowseRange(("E" + low.substr(1)).c_str(), onlyE.c_str(), 1)).size(), 3u);
        EXPECT_FALSE(record->BrowseRange(low.c_str(), high.c_str(), 2));
        record->ClearRecord();
        EXPECT_STREQ(record->BrowseLanguage, "");
        EXPECT_STREQ(record->MasterDescription(), "");
        ASSERT_TRUE(GetFieldValue(record.get(), "STATO", text, sizeof text));
        EXPECT_STREQ(text, "S");
        // One translation per language and code under the common switch.
        UniqueCodeIndexes = true;
        ASSERT_TRUE(record->RebuildIndexes());
        EXPECT_FALSE(Add(m.table, "E", code("1"), "Again"));
        EXPECT_TRUE(Add(m.table, "G", code("1"), "Again"));
        Errors().clear();
    }
}

TEST_P(LanguageDescriptionsTest, SameCodeIsLookedUpOnceAndAMissingOneEmptied) {
    QVObjTABPORTI ports(Db());
    ASSERT_TRUE(ports.CreateTable(0));
    QVObjDESPORTI translations(Db());
    ASSERT_TRUE(translations.CreateTable(0));
    ASSERT_TRUE(AddMaster("TABPORTI", "  1", "Franco"));
    ASSERT_TRUE(Add("DESPORTI", "E", "  1", "Free A"));
    ASSERT_TRUE(Add("DESPORTI", "E", "  1", "Free B"));
    ASSERT_TRUE(Add("DESPORTI", "E", "  2", "Free C"));
    std::strcpy(translations.BrowseLanguage, "E");
    Db()->EnableOrderBy(true);
    ASSERT_TRUE(translations.BrowseFrom("", 2));
    EXPECT_EQ(std::string(translations.MasterDescription()), Padded("Franco", 60));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE TABPORTI SET DESCRIZION='Cambiato'"));
    ASSERT_TRUE(translations.Fetch());
    EXPECT_EQ(std::string(translations.MasterDescription()), Padded("Franco", 60)) << "the same code is not read again";
    ASSERT_TRUE(translations.Fetch());
    EXPECT_STREQ(translations.MasterDescription(), "");
    EXPECT_FALSE(translations.Fetch());
}

TEST_P(LanguageDescriptionsTest, PaymentTermsWithoutMasterAnswerTheMastersKeysWithTheEnd) {
    QVObjDESCPGLI translations(Db(), true);
    EXPECT_EQ(translations.Master(), nullptr);
    ASSERT_TRUE(translations.CreateTable(0));
    ASSERT_TRUE(Add("DESCPGLI", "E", "  22", "Thirty days"));
    EXPECT_FALSE(translations.BrowseFrom("", 0));
    EXPECT_TRUE(translations.IsEOF());
    char line[200] = "kept";
    EXPECT_FALSE(translations.FormatBrowseLine(line, 1));
    std::strcpy(translations.BrowseLanguage, "E");
    ASSERT_TRUE(translations.BrowseFrom("", 2));
    EXPECT_STREQ(translations.MasterDescription(), "");
    ASSERT_TRUE(translations.FindByCode("E22")) << "the code right-aligned to four characters";
    EXPECT_STREQ(translations.CODICE, "  22");
    ASSERT_TRUE(translations.FormatPrintLine(line, 0));
    EXPECT_EQ(std::string(line), "  E        22    " + Right(" ", 50) + "  " + Padded("Thirty days", 50));
}

TEST_P(LanguageDescriptionsTest, TransportTextsByLanguage) {
    QVObjDESTRACU texts(Db());
    ASSERT_TRUE(texts.CreateTable(0));
    EXPECT_EQ(texts.GetKeyCount(), 0);
    EXPECT_EQ(texts.GetBrowseTitle(), nullptr);
    EXPECT_EQ(texts.GetKeyCaption(0), nullptr);
    EXPECT_EQ(texts.GetKeyMask(0), nullptr);
    EXPECT_FALSE(texts.BrowseFrom("", 0));
    for (const char* language : {"F", "E", "D"}) {
        texts.ClearRecord();
        std::strcpy(texts.LINGUA, language);
        std::strcpy(texts.DESCRIZIO1, "Vettore");
        std::strcpy(texts.DOMAGGIO, "Omaggio");
        std::strcpy(texts.DSCMERCE, "Merce");
        ASSERT_TRUE(texts.Append(false));
    }
    ASSERT_TRUE(texts.FindByCode("F"));
    EXPECT_STREQ(texts.LINGUA, "F");
    char line[300];
    ASSERT_TRUE(texts.FormatPrintLine(line, 0));
    EXPECT_EQ(std::string(line), "  F      " + Padded("Vettore", 20) + "   " + Padded("", 20) + "   " + Padded("", 20) + "     " +
                                     Padded("Omaggio", 20) + "   " + Padded("Merce", 20));
    std::string text = RecordText(texts);
    EXPECT_EQ(text, "10134\nF\n" + Padded("Vettore", 20) + "\n\n\n" +
                        Padded("Omaggio", 20) + "\n" + Padded("Merce", 20) + "\nS\n\n\n");
    QVObjDESTRACU copy(Db());
    ASSERT_TRUE(ReadText(copy, text));
    EXPECT_EQ(RecordText(copy), text);
    Db()->EnableOrderBy(true);
    List languages;
    for (bool more = texts.BrowseRange("D", "E", 1); more; more = texts.Fetch()) languages.push_back(texts.LINGUA);
    EXPECT_EQ(languages, (List{"D", "E"}));
    EXPECT_FALSE(texts.BrowseRange("D", "E", 2));
    UniqueCodeIndexes = true;
    ASSERT_TRUE(texts.RebuildIndexes());
    std::strcpy(texts.LINGUA, "F");
    EXPECT_FALSE(texts.Append(false));
    Errors().clear();
}

TELVO_DB_TEST_SUITE(LanguageDescriptionsTest);
