// User layout files: the page and its controls, the faults reported after reading, the limits,
// column names checked before they reach SQL, and bound fields saved and read with the record on
// both databases.
#include "DbCType.h"
#include "DynamicLibrary.h"
#include "FrameBridge.h"
#include "FormFixture.h"
#include "Key.h"
#include "ProgramFolders.h"
#include "QVButtonCercaPlus.h"
#include "QVDateField.h"
#include "QVNumberField.h"
#include "QVObjQuery.h"
#include "QVObjSearchLayout.h"
#include "QVTextField.h"
#include "QVUserFields.h"
#include "RecordSettings.h"
#include "WindowTestHelpers.h"
#include "support/DbTest.h"
#include "support/ScratchFolder.h"
#include "support/TestRecord.h"
#include "TestInput.h"
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

bool ShownBox(const std::string& text) {
    for (const ShownModal& box : ModalScript::Shown()) {
        if (box.Shows(text)) {
            return true;
        }
    }
    return false;
}

std::string BoxTexts() {
    std::string all;
    for (const ShownModal& box : ModalScript::Shown()) {
        for (const std::string& t : box.texts) {
            all += "[" + t + "]";
        }
    }
    return all;
}

class UserFieldsTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        char name[] = "/tmp/telvo-usr-XXXXXX";
        folder = mkdtemp(name);
        ProgramFolder = folder;
        std::snprintf(CurrentUserCode, sizeof CurrentUserCode, "%s", "U01");
        window = new FormWindow;
        window->AddTab("Dati");
    }
    void TearDown() override {
        FormTest::TearDown();
        ProgramFolder.clear();
        CurrentUserCode[0] = '\0';
        std::system(("rm -rf " + folder).c_str());
    }
    void Load(const std::string& file, const std::string& text) {
        WriteFile(folder + "/" + file, text);
        window->LoadUserFields("ANAG");
        fields = window->GetUserFields();
    }
    std::string folder;
    FormWindow* window = nullptr;
    QVUserFields* fields = nullptr;
};

TEST_F(UserFieldsTest, NoFileNoUserFields) {
    window->LoadUserFields("ANAG");
        fields = window->GetUserFields();
    EXPECT_EQ(fields, nullptr);
    EXPECT_EQ(window->GetTabCount(), 1);
}

TEST_F(UserFieldsTest, LinesBeforeThePageAreIgnoredAndOnlyOnePageIsAdded) {
    Load("ANAG.USR", "T0101Prima della pagina\nLCampi utente\nT0502Nota\nLSeconda\nIT08005200XXXXXXXX\nA00011020\n");
    ASSERT_NE(fields, nullptr);
    EXPECT_EQ(window->GetTabCount(), 2);
    EXPECT_EQ(window->GetTabCaption(1), "Campi utent") << "cut to 11 characters";
    EXPECT_EQ(window->GetPageControls(1).size(), 3u) << "label, field, frame";
    ASSERT_EQ(fields->GetCount(), 1);
    EXPECT_EQ(fields->GetField(0).control->GetId(), -5000);
    EXPECT_TRUE(ModalScript::Shown().empty()) << BoxTexts();
}

struct FaultCase {
    const char* name;
    const char* file;
    const char* layout;
    const char* message;
    int builtFields;
};
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class UserFieldFaults : public UserFieldsTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(UserFieldFaults, ReportedAfterReadingWithTheFieldsKept) {
    const FaultCase& c = GetParam();
    Load(c.file, c.layout);
    ASSERT_NE(fields, nullptr);
    EXPECT_TRUE(ShownBox(c.message)) << BoxTexts();
    EXPECT_EQ(fields->GetCount(), c.builtFields);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserFieldFaults,
    ::testing::Values(FaultCase{"NoPageLine", "ANAG.USR", "IT0800520XXXXXXXX\n", "Errore nel file ANAG.USR", 0},
                      FaultCase{"DateOfSixCharacters", "ANAG.USR", "LUtente\nID0600520\n", "Errore nel file ANAG.USR", 1},
                      FaultCase{"NegativeLooking", "ANAG.USR", "LUtente\nIT-800520XXXXXXXX\n", "Errore nel file ANAG.USR", 1},
                      FaultCase{"BoundWithoutTable", "ANAG.USR", "LUtente\nDT0800520 NOTE       XXXXXXXX\n", "Errore nel file ANAG.USR", 1},
                      FaultCase{"PerUserFile", "ANAGU01.USR", "IT0800520XXXXXXXX\n", "Errore nel file ANAGU01.USR", 0},
                      FaultCase{"ColumnNameWithSql", "ANAG.USR", "LUtente\nDT08005201NOTE;DROP  XXXXXXXX\n",
                                "Nome di colonna NOTE;DROP non valido nel file ANAG.USR: il campo non viene salvato", 1},
                      FaultCase{"ColumnNameTooLong", "ANAG.USR", "LUtente\nDT08005201NOTEUTENTE1XXXXXXXX\n",
                                "Nome di colonna NOTEUTENTE1 non valido nel file ANAG.USR: il campo non viene salvato", 1}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// Numbers are read as the text-to-integer conversion reads them: leading blanks and a sign, then the
// digits up to the first other character. Such a file is sound; only a negative number is a fault.
struct NumberCase {
    const char* name;
    const char* line;
    bool faulty;
    int length;  // of the field built, -1 for a label
    float column;
};
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class UserFieldNumbers : public UserFieldsTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(UserFieldNumbers, ReadAsTheConversionReadsThem) {
    const NumberCase& c = GetParam();
    Load("ANAG.USR", std::string("LUtente\n") + c.line + "\n");
    ASSERT_NE(fields, nullptr);
    EXPECT_EQ(ShownBox("Errore nel file ANAG.USR"), c.faulty) << BoxTexts();
    if (c.length < 0) {
        return;
    }
    ASSERT_EQ(fields->GetCount(), 1);
    EXPECT_EQ(fields->GetField(0).length, c.length);
    EXPECT_FLOAT_EQ(fields->GetField(0).control->GetFrame().left, c.column * static_cast<float>(CellWidth));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserFieldNumbers,
    ::testing::Values(NumberCase{"Digits", "IT0800520XXXXXXXX", false, 8, 5},
                      NumberCase{"PlusSign", "IT+800520XXXXXXXX", false, 8, 5},
                      NumberCase{"LeadingBlank", "IT 80 520XXXXXXXX", false, 8, 5},
                      NumberCase{"StopsAtALetter", "IT8x0052oXXXXXXXX", false, 8, 5},
                      NumberCase{"NoDigitsReadsZero", "ITxx00520XXXXXXXX", false, 1, 5},
                      NumberCase{"LabelWithALetter", "T5a02Nota", false, -1, 0},
                      NumberCase{"Negative", "IT-800520XXXXXXXX", true, 1, 5},
                      NumberCase{"NegativeColumn", "T-102Nota", true, -1, 0}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

// With user fields the tabs are 8 columns wide: a window of nine pages keeps the tenth, the user
// page, inside its 80 columns, and the user reaches it by mouse and by Ctrl+PageDown.
TEST_F(UserFieldsTest, TheTenthTabIsInsideTheWindowAndReachable) {
    for (int page = 2; page <= 9; ++page) {
        window->AddTab("Pag " + std::to_string(page));
    }
    Load("ANAG.USR", "LUtente\nIT0800520XXXXXXXX\n");
    ASSERT_EQ(window->GetTabCount(), 10);
    window->Show();
    const PixelRect tenth = window->GetTabHitArea(9);
    EXPECT_EQ(tenth.left, 72 * CellWidth);
    EXPECT_LE(tenth.right, static_cast<int>(window->GetFrame().right - window->GetFrame().left));
    EXPECT_EQ(window->GetTabHitArea(0).right, 8 * CellWidth);
    TestInput::ClickAt(*window, CPoint(static_cast<float>((tenth.left + tenth.right) / 2), static_cast<float>(tenth.top + 3)));
    EXPECT_EQ(window->GetCurrentPage(), 10);
    const PixelRect ninth = window->GetTabHitArea(8);
    TestInput::ClickAt(*window, CPoint(static_cast<float>((ninth.left + ninth.right) / 2), static_cast<float>(ninth.top + 3)));
    ASSERT_EQ(window->GetCurrentPage(), 9);
    TestInput::PressKey(*window, Key::NextPage);
    EXPECT_EQ(window->GetCurrentPage(), 10);
}

// A customisation plug-in written to the free value record: it reads the record it is offered as a
// QVObjQuery and answers a field exit by rewriting the second field.
struct LayoutPlugin {
    static inline std::string name;
    static inline int objectId = 0;
    static inline int event = 99;
    static inline int code = 0;
    static inline std::string firstValue;
    static inline double secondNumber = -1;
    static bool Save(void* object, int objectCode) {
        auto* record = dynamic_cast<QVObjQuery*>(static_cast<QVObject*>(object));
        code = objectCode;
        if (!record) {
            return true;
        }
        name = record->GetName();
        objectId = record->GetObjectId();
        event = record->currentIndex;
        firstValue = record->values[0];
        secondNumber = record->numbers[1];
        if (event == 0) {
            std::snprintf(record->values[2], QVObjQuery::ValueLength + 1, "%s", "Scritto");
        }
        return true;
    }
};

TEST_F(UserFieldsTest, TheHooksReceiveAFreeValueRecordNamedAfterTheLayout) {
    Load("ANAG.USR", "LUtente\nIT0800520XXXXXXXX\nIN0720503\nIT0800521XXXXXXXX\n");
    ASSERT_EQ(fields->GetCount(), 3);
    SaveHookPlugin::Install(&LayoutPlugin::Save);
    static_cast<QVTextField*>(fields->GetField(0).control)->SetText("Oro");
    static_cast<QVNumberField*>(fields->GetField(1).control)->SetNumber(12.5);
    window->DoCommand(fields->GetField(0).control->GetId(), 0);
    SaveHookPlugin::Remove();
    EXPECT_EQ(LayoutPlugin::code, -1000);
    EXPECT_EQ(LayoutPlugin::name, "ANAG");
    EXPECT_EQ(LayoutPlugin::objectId, QVObjQuery::ObjectId);
    EXPECT_EQ(LayoutPlugin::event, 0) << "the field's index";
    EXPECT_EQ(LayoutPlugin::firstValue.substr(0, 3), "Oro");
    EXPECT_DOUBLE_EQ(LayoutPlugin::secondNumber, 12.5);
    EXPECT_EQ(static_cast<QVTextField*>(fields->GetField(2).control)->GetText().substr(0, 7), "Scritto") << "the hook's value is shown";
}

TEST_F(UserFieldsTest, ALowerCaseTypeIsShownDisabledAndNeverThePagePanel) {
    Load("ANAG.USR", "LUtente\nit0800520XXXXXXXX\nIN0720503\n");
    ASSERT_EQ(fields->GetCount(), 2);
    EXPECT_FALSE(fields->GetField(0).control->IsEnabled());
    EXPECT_TRUE(fields->GetField(1).control->IsEnabled());
    EXPECT_EQ(fields->GetField(1).type, 'N');
}

TEST_F(UserFieldsTest, FieldsPastTheSixtiethAreRefusedWithAMessage) {
    std::string layout = "LUtente\n";
    for (int i = 0; i < 65; ++i) {
        char line[32];
        std::snprintf(line, sizeof line, "IT0500%02d%02dXXXXX\n", (i % 6) * 10, i / 6);
        layout += line;
    }
    Load("ANAG.USR", layout);
    EXPECT_EQ(fields->GetCount(), QVUserFields::MaxFields);
    ASSERT_EQ(ModalScript::Shown().size(), 1u) << "one message for the whole file: " << BoxTexts();
    EXPECT_TRUE(ShownBox("Troppi campi nel file ANAG.USR: quelli oltre il sessantesimo non sono creati")) << BoxTexts();
}

// A control that the page cannot register would stay shown over every page: it is not built.
TEST_F(UserFieldsTest, ControlsPastAFullPageAreNotBuilt) {
    std::string layout = "LUtente\n";
    for (int i = 0; i < QVForm::MaxPageControls + 5; ++i) {
        layout += "T0101Etichetta\n";
    }
    layout += "IT0800520XXXXXXXX\n";
    Load("ANAG.USR", layout);
    const int page = fields->GetPage();
    EXPECT_EQ(window->GetPageControls(page).size(), static_cast<size_t>(QVForm::MaxPageControls));
    int labels = 0;
    for (CView* view : window->GetViews()) {
        labels += view->GetId() == 29900 ? 1 : 0;
    }
    EXPECT_EQ(labels, QVForm::MaxPageControls);
    EXPECT_EQ(fields->GetCount(), 0);
    ASSERT_EQ(ModalScript::Shown().size(), 1u) << BoxTexts();
    EXPECT_TRUE(ShownBox("Troppi controlli nel file ANAG.USR: quelli oltre il centocinquantesimo non sono creati")) << BoxTexts();
}

TEST_F(UserFieldsTest, CercaPlusOnAUserFieldOpensNoSearchWindow) {
    Load("ANAG.USR", "LUtente\nIT0800520XXXXXXXX\n");
    new QVButtonCercaPlus(window, QVCharRect(2, 20, 12, 22));
    window->Show();
    window->SetFocusedView(fields->GetField(0).control);
    ASSERT_TRUE(window->ClickButton(QVButtonCercaPlus::Command));
    EXPECT_TRUE(ModalScript::Shown().empty());
    EXPECT_EQ(Bell::Count(), 0);
    EXPECT_EQ(fields->GetRecord().currentIndex, 0) << "the field's own event";
    EXPECT_EQ(fields->GetRecord().searchFlag, 0) << "the flag is set only during the offer";
}

TEST_F(UserFieldsTest, AnInvalidDateKeepsTheFocusOnTheField) {
    Load("ANAG.USR", "LUtente\nID0800520\nIT0800521XXXXXXXX\n");
    auto* date = static_cast<QVDateField*>(fields->GetField(0).control);
    date->SetText("31/02/2026");
    window->DoCommand(date->GetId(), 0);
    EXPECT_EQ(window->GetCurrentField(), date);
    EXPECT_TRUE(ShownBox("Data non valida")) << BoxTexts();
}

// A record of ANAGRA with its code; the user fields add their columns to it.
class Customer : public TestRecord {
public:
    explicit Customer(QVDbase* db) : TestRecord(db, 10030) {
        SetTableName("ANAGRA", true);
        SetField(0, "CODICE", DbCType::Char, CODICE, sizeof CODICE);
    }
    char CODICE[11] = "";
};

class BoundUserFieldsTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        FormTest::StartWindowTest();
        ProgramFolder = WorkFolder();
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE ANAGRA (CODICE VARCHAR(10), NOTEUT VARCHAR(8), FIDO DOUBLE PRECISION, DATAUT VARCHAR(8))"));
        WriteFile(WorkFolder() + "/ANAG.USR",
                  "LUtente\nDT08005201NOTEUT     XXXXXXXX\nDN0720503" "1FIDO\nDD0800504" "1DATAUT\nIT0800506XXXXXXXX\n");
        window = new FormWindow;
        window->AddTab("Dati");
        window->LoadUserFields("ANAG");
        fields = window->GetUserFields();
    }
    void TearDown() override {
        FormTest::EndWindowTest();
        ProgramFolder.clear();
        DbTest::TearDown();
    }
    FormWindow* window = nullptr;
    QVUserFields* fields = nullptr;
};

TEST_P(BoundUserFieldsTest, ValuesAreSavedAndReadWithTheRecord) {
    ASSERT_NE(fields, nullptr);
    ASSERT_EQ(fields->GetCount(), 4);
    Customer customer(Db());
    EXPECT_TRUE(window->HasBoundUserFields());
    EXPECT_TRUE(window->AddUserFieldColumns(&customer, 1, 0));
    static_cast<QVTextField*>(fields->GetField(0).control)->SetText("Oro");
    static_cast<QVNumberField*>(fields->GetField(1).control)->SetNumber(1250.5);
    static_cast<QVDateField*>(fields->GetField(2).control)->SetDate("20261217");
    std::snprintf(customer.CODICE, sizeof customer.CODICE, "C001");
    window->StoreUserFieldValues();
    ASSERT_TRUE(customer.Append(false));
    window->NotifyUserFieldsSaved();
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM ANAGRA"), "1");
    EXPECT_EQ(QueryText("SELECT TRIM(NOTEUT) FROM ANAGRA WHERE TRIM(CODICE)='C001'"), "Oro");
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT FIDO FROM ANAGRA WHERE TRIM(CODICE)='C001'"), 1250.5);
    EXPECT_EQ(QueryText("SELECT DATAUT FROM ANAGRA WHERE TRIM(CODICE)='C001'"), "20261217");

    static_cast<QVTextField*>(fields->GetField(3).control)->SetText("Libero");
    window->NotifyUserFieldsReset();
    EXPECT_EQ(static_cast<QVNumberField*>(fields->GetField(1).control)->GetNumber(), 0.0) << "bound fields are emptied";
    EXPECT_EQ(static_cast<QVTextField*>(fields->GetField(3).control)->GetText().substr(0, 6), "Libero") << "a free field keeps its value";
    Customer reader(Db());
    ASSERT_TRUE(window->AddUserFieldColumns(&reader, 1, 0));
    ASSERT_TRUE(reader.Select("TRIM(CODICE)='C001'", false));
    window->ShowUserFieldValues("C001");
    EXPECT_EQ(static_cast<QVTextField*>(fields->GetField(0).control)->GetText().substr(0, 3), "Oro");
    EXPECT_DOUBLE_EQ(static_cast<QVNumberField*>(fields->GetField(1).control)->GetNumber(), 1250.5);
    EXPECT_EQ(static_cast<QVDateField*>(fields->GetField(2).control)->GetDate(), "20261217");
    EXPECT_EQ(std::string(fields->GetRecord().text1), "C001");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(BoundUserFieldsTest, AColumnTheTableDoesNotHaveIsRefusedWithAMessage) {
    WriteFile(WorkFolder() + "/ANAG2.USR", "LUtente\nDT08005201NOSUCH     XXXXXXXX\n");
    auto* other = new FormWindow;
    other->LoadUserFields("ANAG2");
    QVUserFields* more = other->GetUserFields();
    ASSERT_NE(more, nullptr);
    Customer customer(Db());
    EXPECT_FALSE(other->AddUserFieldColumns(&customer, 1, 0));
    EXPECT_FALSE(more->GetField(0).bound);
    EXPECT_TRUE(ShownBox("Nome di colonna NOSUCH non valido nel file ANAG2.USR: il campo non viene salvato")) << BoxTexts();
    std::snprintf(customer.CODICE, sizeof customer.CODICE, "C002");
    EXPECT_TRUE(customer.Append(false)) << "the record still saves without the refused column";
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(BoundUserFieldsTest);
}  // namespace

namespace {
// The framework library: every entry answers 1, the save entry reads and writes the record handed
// to it by column name and declines the first question.
struct FrameLibrary {
    static inline std::vector<int> codes;
    static inline std::vector<int> objectIds;
    static inline std::string firstField;
    static int One() { return 1; }
    static int Save(void* object, int code) {
        auto* record = static_cast<QVObject*>(object);
        codes.push_back(code);
        objectIds.push_back(record->GetObjectId());
        char text[200] = "";
        GetFieldValue(record, "C000", text, sizeof text);
        firstField = text;
        if (code == -999) return 0;
        return SetFieldValue(record, "C002", "Dal frame") ? 1 : 0;
    }
};
}  // namespace

TEST_F(UserFieldsTest, TheFrameworkLibraryReadsAndWritesTheFieldsThroughTheSearchLayout) {
    DynamicLibrary::Entries entries;
    for (const char* entry : {"KMXFrameInit", "KMXFrameExit", "KMXFrameDisconnect", "KMXFrameGetVersionNumber",
                              "KMXFrameSetDate", "KMXFrameSetTerminalName", "KMXFrameComuniConnect",
                              "KMXFrameDittaConnect", "KMXFrameSetDittaData", "KMXFrameSetUser", "KMXFrameSetEsercizio",
                              "KMXFrameSetEsercizioFlag", "KMXFrameDoMenuCommand", "KMXFrameSetGetFieldFcn",
                              "KMXFrameSetSetFieldFcn", "KMXFrameSetPrintFlag", "KMXFrameSetVersion",
                              "KMXFrameDeleteObject", "KMXFrameSetSconti", "KMXFrameSetPrezzo", "KMXFrameSetProvvigioni",
                              "KMXFrameCountWindows", "KMXFrameCloseAll", "KMXFrameSetCallKMX", "KMXFrameInitKMXServ",
                              "KMXFrameSetApplicationName", "KMXFrameCreateComuni", "KMXFrameCreateDitta",
                              "KMXFrameUnlockPrn", "KMXFrameSetLockPrn", "KMXFrameSetArchiviaPrn"})
        entries[entry] = reinterpret_cast<void*>(&FrameLibrary::One);
    entries["KMXFrameSaveObject"] = reinterpret_cast<void*>(&FrameLibrary::Save);
    DynamicLibrary::RegisterStandIn("KMXFRAME", entries);
    ASSERT_TRUE(FrameLoad(nullptr));
    Load("ANAG.USR", "LUtente\nIT0800520XXXXXXXX\nIN0720503\nIT0800521XXXXXXXX\n");
    static_cast<QVTextField*>(fields->GetField(0).control)->SetText("Oro");
    window->DoCommand(fields->GetField(0).control->GetId(), 0);
    FrameExit();
    DynamicLibrary::RemoveStandIn("KMXFRAME");
    EXPECT_EQ(FrameLibrary::codes, (std::vector<int>{-999, -1000}));
    EXPECT_EQ(FrameLibrary::objectIds, (std::vector<int>{QVObjSearchLayout::ObjectId, QVObjSearchLayout::ObjectId}));
    EXPECT_EQ(FrameLibrary::firstField.substr(0, 3), "Oro");
    EXPECT_EQ(static_cast<QVTextField*>(fields->GetField(2).control)->GetText().substr(0, 9), "Dal frame")
        << "the library's value reached the field through the layout's columns";
}
