#include "CustomisationHooks.h"

#include "CustomisationPlugin.h"
#include "DynamicLibrary.h"
#include "FrameBridge.h"
#include "LogBridge.h"
#include "MessageCatalogue.h"
#include "support/TestRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// What the stand-in libraries were called with.
std::vector<std::string> calls;
bool pluginAnswer = true;
bool frameAnswer = true;
bool sending = false;
short directMode = 0;

void Note(const std::string& what, int code) { calls.push_back(what + " " + std::to_string(code)); }

bool PluginSave(void*, int code) { Note("plugin save", code); return pluginAnswer; }
bool PluginDelete(void*, int code) { Note("plugin delete", code); return pluginAnswer; }
bool PluginSconti(QVObject*, QVObject*, QVObject*, int code, double* s1, double*, double*, double*, double*, double*,
                  double* s7) {
    Note("plugin sconti", code);
    *s1 = 10;
    *s7 = 70;
    return pluginAnswer;
}
bool PluginPrezzo(QVObject*, QVObject*, QVObject*, int code, double* price) {
    Note("plugin prezzo", code);
    if (pluginAnswer) *price = 99.5;
    return pluginAnswer;
}
bool PluginProvvigioni(QVObject*, QVObject*, QVObject*, int code, double* c1, double* c2) {
    Note("plugin provvigioni", code);
    *c1 = 1;
    *c2 = 2;
    return pluginAnswer;
}
void PluginStart() { Note("plugin start", 0); }
void PluginStop() { Note("plugin stop", 0); }
void PluginInit(const char* user, const char*, const char*, const char*, const char*, const char* company,
                const char*, QVDbase*, QVDbase*) {
    calls.push_back(std::string("plugin init ") + user + " " + company);
}
bool PluginMenu(int id) { Note("plugin menu", id); return id != 13; }
bool PluginReplaceText(void* object, int code) {
    if (code != 405) return true;
    char* text = static_cast<char*>(object);
    if (std::strcmp(text, "5") != 0) return true;
    std::strcpy(text, "Cliente");
    return false;
}

DynamicLibrary::Entries PluginEntries() {
    return {{"KORMAPLUSSaveObject", reinterpret_cast<void*>(&PluginSave)},
            {"KORMAPLUSDeleteObject", reinterpret_cast<void*>(&PluginDelete)},
            {"KORMAPLUSSetSconti", reinterpret_cast<void*>(&PluginSconti)},
            {"KORMAPLUSSetPrezzo", reinterpret_cast<void*>(&PluginPrezzo)},
            {"KORMAPLUSSetProvvigioni", reinterpret_cast<void*>(&PluginProvvigioni)},
            {"KORMAPLUSStart", reinterpret_cast<void*>(&PluginStart)},
            {"KORMAPLUSStop", reinterpret_cast<void*>(&PluginStop)},
            {"KORMAPLUSInit", reinterpret_cast<void*>(&PluginInit)},
            {"KORMAPLUSDoMenuCommand", reinterpret_cast<void*>(&PluginMenu)}};
}

// The framework library: every required entry, each noting its call.
int FrameInitOk(void*) { return 1; }
void FrameVersionText(char* out) { std::strcpy(out, "9.9.9"); }
bool FrameSave(void*, int code) { Note("frame save", code); return frameAnswer; }
bool FrameDelete(void*, int code) { Note("frame delete", code); return frameAnswer; }
bool FramePrezzo(QVObject*, QVObject*, QVObject*, int code, double* price) {
    Note("frame prezzo", code);
    *price = 1.25;
    return true;
}
int FrameZero() { Note("frame exit", 0); return 7; }
int FrameColours(int schema, int bold, int fixed) { Note("frame colours", schema * 100 + bold * 10 + fixed); return 1; }
void FrameAny() {}

DynamicLibrary::Entries FrameEntries() {
    const char* names[] = {"KMXFrameDisconnect", "KMXFrameSetDate", "KMXFrameSetTerminalName",
                           "KMXFrameComuniConnect", "KMXFrameDittaConnect", "KMXFrameSetDittaData", "KMXFrameSetUser",
                           "KMXFrameSetEsercizio", "KMXFrameSetEsercizioFlag", "KMXFrameDoMenuCommand",
                           "KMXFrameSetGetFieldFcn", "KMXFrameSetSetFieldFcn", "KMXFrameSetPrintFlag",
                           "KMXFrameSetVersion", "KMXFrameSetSconti", "KMXFrameSetProvvigioni",
                           "KMXFrameCountWindows", "KMXFrameCloseAll", "KMXFrameSetCallKMX", "KMXFrameInitKMXServ",
                           "KMXFrameSetApplicationName", "KMXFrameCreateComuni", "KMXFrameCreateDitta",
                           "KMXFrameUnlockPrn", "KMXFrameSetLockPrn", "KMXFrameSetArchiviaPrn"};
    DynamicLibrary::Entries entries;
    for (const char* n : names) entries[n] = reinterpret_cast<void*>(&FrameAny);
    entries["KMXFrameInit"] = reinterpret_cast<void*>(&FrameInitOk);
    entries["KMXFrameExit"] = reinterpret_cast<void*>(&FrameZero);
    entries["KMXFrameGetVersionNumber"] = reinterpret_cast<void*>(&FrameVersionText);
    entries["KMXFrameSaveObject"] = reinterpret_cast<void*>(&FrameSave);
    entries["KMXFrameDeleteObject"] = reinterpret_cast<void*>(&FrameDelete);
    entries["KMXFrameSetPrezzo"] = reinterpret_cast<void*>(&FramePrezzo);
    entries["KMXFrameSetColorSchema"] = reinterpret_cast<void*>(&FrameColours);
    return entries;
}

// The logging library.
void LogI1() { Note("log start", 0); }
void LogF() { Note("log end", 0); }
void LogI2(const char*, const char*, const char*, const char*, const char*, const char* company, const char* common) {
    calls.push_back(std::string("log company ") + company + " | " + common);
}
void LogM(int id) { Note("log menu", id); }
int LogS(void*, int code) { Note("log save", code); return 0; }
void LogD(void*, int code) { Note("log delete", code); }
void LogT() { Note("log values", 0); }
int LogG(const char* text, int code) { calls.push_back(std::string("log event ") + text + " " + std::to_string(code)); return 5; }

DynamicLibrary::Entries LogEntries() {
    return {{"KMXLogI1", reinterpret_cast<void*>(&LogI1)}, {"KMXLogF", reinterpret_cast<void*>(&LogF)},
            {"KMXLogI2", reinterpret_cast<void*>(&LogI2)}, {"KMXLogM", reinterpret_cast<void*>(&LogM)},
            {"KMXLogS", reinterpret_cast<void*>(&LogS)},   {"KMXLogD", reinterpret_cast<void*>(&LogD)},
            {"KMXLogT1", reinterpret_cast<void*>(&LogT)},  {"KMXLogT2", reinterpret_cast<void*>(&LogT)},
            {"KMXLogT3", reinterpret_cast<void*>(&LogT)},  {"KMXLogG", reinterpret_cast<void*>(&LogG)}};
}

std::vector<std::string> collected;

class HooksTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        FrameExit();
        LogUnload();
        CustomisationPlugin::Unload();
        for (const char* lib : {"kormaplusdll", "KMXFRAME", "KORPPLOG"}) DynamicLibrary::RemoveStandIn(lib);
        SetMessageTextHook(nullptr);
        SetHookPrintLink(HookPrintLink());
        calls.clear();
        collected.clear();
        pluginAnswer = frameAnswer = true;
        sending = false;
        directMode = 0;
    }
    static void LinkPrintJob() {
        HookPrintLink link;
        link.sendingOutput = [] { return sending; };
        link.directOutputMode = [] { return directMode; };
        link.collect = [](void*, int code) { collected.push_back(std::to_string(code)); };
        SetHookPrintLink(link);
    }
};

}  // namespace

TEST_F(HooksTest, WithoutAPluginEverythingIsAcceptedAndNothingSet) {
    HookLaunch();
    EXPECT_FALSE(CustomisationPlugin::IsLoaded());
    double price = 12.0, c1 = 3, c2 = 4;
    double s[7] = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_TRUE(HookSaveObject(nullptr, 198));
    EXPECT_TRUE(HookDeleteObject(nullptr, 198));
    EXPECT_FALSE(HookSetPrezzo(nullptr, nullptr, nullptr, 1, &price));
    EXPECT_FALSE(HookSetProvvigioni(nullptr, nullptr, nullptr, 1, &c1, &c2));
    EXPECT_FALSE(HookSetSconti(nullptr, nullptr, nullptr, 1, s, s + 1, s + 2, s + 3, s + 4, s + 5, s + 6));
    EXPECT_EQ(price, 12.0);
    EXPECT_TRUE(HookMenuCommand(13));
    HookStop();
    EXPECT_TRUE(calls.empty());
}

TEST_F(HooksTest, ALoadedPluginAnswersAndIsToldOfTheLifecycle) {
    DynamicLibrary::RegisterStandIn("kormaplusdll", PluginEntries());
    DynamicLibrary::RegisterStandIn("KORPPLOG", LogEntries());
    HookLaunch();
    ASSERT_TRUE(CustomisationPlugin::IsLoaded());
    double price = 12.0;
    EXPECT_TRUE(HookSetPrezzo(nullptr, nullptr, nullptr, 31, &price));
    EXPECT_EQ(price, 99.5);
    pluginAnswer = false;
    price = 12.0;
    EXPECT_FALSE(HookSetPrezzo(nullptr, nullptr, nullptr, 31, &price));  // the caller keeps its own value
    EXPECT_EQ(price, 12.0);
    EXPECT_FALSE(HookSaveObject(nullptr, 198));  // a veto
    EXPECT_FALSE(HookDeleteObject(nullptr, 199));
    EXPECT_FALSE(HookMenuCommand(13));
    HookInit("U1", "20260101", "D1", "Ditta", "C", "DSN=x;PWD=segreto;UID=u", "DSN=c;pwd={a;b};", nullptr, nullptr);
    HookStop();
    const std::vector<std::string> expected = {
        "log start 0", "log event 4.53.0.0 3", "plugin start 0", "log values 0", "plugin prezzo 31",
        "log values 0", "plugin prezzo 31", "log save 198", "plugin save 198", "log delete 199",
        "plugin delete 199", "log menu 13", "plugin menu 13",
        "log company DSN=x;PWD=*********;UID=u | DSN=c;pwd=*********;", "plugin init U1 DSN=x;PWD=segreto;UID=u",
        "log end 0", "plugin stop 0"};
    EXPECT_EQ(calls, expected);
}

TEST_F(HooksTest, APluginMissingAnEntryIsNotUsed) {
    DynamicLibrary::Entries entries = PluginEntries();
    entries.erase("KORMAPLUSStop");
    DynamicLibrary::RegisterStandIn("kormaplusdll", entries);
    EXPECT_FALSE(CustomisationPlugin::Load());
    pluginAnswer = false;
    EXPECT_TRUE(HookSaveObject(nullptr, 198));
    EXPECT_TRUE(calls.empty());
}

TEST_F(HooksTest, RecordHooksGoToTheFrameworkLibraryWhenItIsLoaded) {
    DynamicLibrary::RegisterStandIn("kormaplusdll", PluginEntries());
    DynamicLibrary::RegisterStandIn("KMXFRAME", FrameEntries());
    CustomisationPlugin::Load();
    ASSERT_TRUE(FrameLoad(nullptr));
    EXPECT_STREQ(FrameVersion, "9.9.9");
    frameAnswer = false;
    EXPECT_FALSE(HookSaveObject(nullptr, 198));
    EXPECT_FALSE(HookDeleteObject(nullptr, 198));
    double price = 0;
    EXPECT_TRUE(HookSetPrezzo(nullptr, nullptr, nullptr, 5, &price));
    EXPECT_EQ(price, 1.25);
    EXPECT_FALSE(HookMenuCommand(13));  // the menu gate stays with the plug-in
    EXPECT_EQ(calls, (std::vector<std::string>{"frame save 198", "frame delete 198", "frame prezzo 5", "plugin menu 13"}));
    calls.clear();
    EXPECT_EQ(FrameExit(), 7);
    EXPECT_EQ(FrameLoaded, 0);
    EXPECT_TRUE(HookSaveObject(nullptr, 198));
    EXPECT_EQ(calls, (std::vector<std::string>{"frame exit 0", "plugin save 198"}));
}

TEST_F(HooksTest, FaxAndMailPrintingSkipsTheHooksButNotTheCollector) {
    DynamicLibrary::RegisterStandIn("kormaplusdll", PluginEntries());
    CustomisationPlugin::Load();
    LinkPrintJob();
    pluginAnswer = false;
    sending = true;
    EXPECT_TRUE(HookSaveObject(nullptr, 198));   // skipped: answered true
    EXPECT_FALSE(HookSaveObject(nullptr, 405));  // the message text still goes
    EXPECT_FALSE(HookSaveObject(nullptr, -3));   // and so does any negative code
    EXPECT_FALSE(HookDeleteObject(nullptr, 198));  // deletions have no skip rule
    EXPECT_EQ(calls, (std::vector<std::string>{"plugin save 405", "plugin save -3", "plugin delete 198"}));
    EXPECT_EQ(collected, (std::vector<std::string>{"198"}));
    sending = false;
    directMode = 1;
    HookSaveObject(nullptr, 198);
    HookSaveObject(nullptr, 200);
    directMode = 0;
    HookSaveObject(nullptr, 516);
    HookSaveObject(nullptr, 517);
    EXPECT_EQ(collected, (std::vector<std::string>{"198", "516"}));
}

TEST_F(HooksTest, ThePluginReplacesCatalogueTexts) {
    DynamicLibrary::Entries entries = PluginEntries();
    entries["KORMAPLUSSaveObject"] = reinterpret_cast<void*>(&PluginReplaceText);
    DynamicLibrary::RegisterStandIn("kormaplusdll", entries);
    HookLaunch();
    EXPECT_STREQ(GetMessageText(5), "Cliente");
    EXPECT_STRNE(GetMessageText(6), "Cliente");
}

TEST_F(HooksTest, FrameworkLibraryLoadRules) {
    EXPECT_EQ(FrameExit(), 0);
    EXPECT_EQ(FrameDisconnect(), 0);
    EXPECT_EQ(FrameSetColorSchema(1, 1, 1), 0);
    EXPECT_FALSE(FrameLoad(nullptr));  // no library
    EXPECT_TRUE(calls.empty());

    DynamicLibrary::Entries noColours = FrameEntries();
    noColours.erase("KMXFrameSetColorSchema");
    DynamicLibrary::RegisterStandIn("KMXFRAME", noColours);
    EXPECT_TRUE(FrameLoad(nullptr));
    EXPECT_EQ(FrameSetColorSchema(3, 1, 0), 0);
    FrameExit();

    DynamicLibrary::Entries noCreate = FrameEntries();
    noCreate.erase("KMXFrameCreateDitta");
    DynamicLibrary::RegisterStandIn("KMXFRAME", noCreate);
    EXPECT_FALSE(FrameLoad(nullptr));
    EXPECT_EQ(FrameLoaded, 0);
    EXPECT_TRUE(FrameDoMenuCommand(5));  // a forgotten flag test calls nothing
    double price = 3;
    EXPECT_FALSE(FrameSetPrezzo(nullptr, nullptr, nullptr, 1, &price));

    DynamicLibrary::Entries failingInit = FrameEntries();
    failingInit["KMXFrameInit"] = reinterpret_cast<void*>(+[](void*) { return 0; });
    DynamicLibrary::RegisterStandIn("KMXFRAME", failingInit);
    EXPECT_FALSE(FrameLoad(nullptr));

    DynamicLibrary::RegisterStandIn("KMXFRAME", FrameEntries());
    ASSERT_TRUE(FrameLoad(nullptr));
    EXPECT_EQ(FrameSetColorSchema(3, 1, 0), 1);
    EXPECT_EQ(calls.back(), "frame colours 310");
}

TEST_F(HooksTest, LoggingLibraryLoadRules) {
    EXPECT_EQ(LogEvent("x", 1), 0);
    EXPECT_FALSE(LogUnload());
    DynamicLibrary::Entries noG = LogEntries();
    noG.erase("KMXLogG");
    DynamicLibrary::RegisterStandIn("KORPPLOG", noG);
    EXPECT_FALSE(LogLoad());
    LogMenuCommand(3);
    EXPECT_TRUE(calls.empty());

    DynamicLibrary::RegisterStandIn("KORPPLOG", LogEntries());
    DynamicLibrary::RegisterStandIn("KMXFRAME", FrameEntries());
    ASSERT_TRUE(FrameLoad(nullptr));
    ASSERT_TRUE(LogLoad());
    ASSERT_TRUE(LogLoad());  // already loaded: no second start
    EXPECT_EQ(LogEvent("finestra", 1), 5);
    EXPECT_TRUE(LogUnload());
    EXPECT_EQ(LogEvent("x", 1), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"log start 0", "log event 4.53.0.0 3", "log event 9.9.9 0",
                                               "log event finestra 1", "log end 0"}));
}

// The library reads and sets the columns of the records the hooks offer it through the two
// functions the start-up hands it.
namespace {
FrameGetFieldFcn libraryGet = nullptr;
FrameSetFieldFcn librarySet = nullptr;
void TakeGet(FrameGetFieldFcn fcn) { libraryGet = fcn; }
void TakeSet(FrameSetFieldFcn fcn) { librarySet = fcn; }
bool FrameSaveReadingColumns(void* object, int code) {
    char code8[16] = "";
    char quantity[32] = "";
    QVObject* record = static_cast<QVObject*>(object);
    bool read = libraryGet(record, "codice", code8) && libraryGet(record, "QTA", quantity);
    Note(std::string("frame read ") + code8 + "/" + quantity, code);
    return read && librarySet(record, "QTA", "12");
}
}  // namespace

TEST_F(HooksTest, TheFrameworkLibraryReachesColumnsByName) {
    DynamicLibrary::Entries entries = FrameEntries();
    entries["KMXFrameSetGetFieldFcn"] = reinterpret_cast<void*>(&TakeGet);
    entries["KMXFrameSetSetFieldFcn"] = reinterpret_cast<void*>(&TakeSet);
    entries["KMXFrameSaveObject"] = reinterpret_cast<void*>(&FrameSaveReadingColumns);
    DynamicLibrary::RegisterStandIn("KMXFRAME", entries);
    ASSERT_TRUE(FrameLoad(nullptr));
    FrameSetGetFieldFcn(&FrameGetFieldValue);
    FrameSetSetFieldFcn(&SetFieldValue);
    struct Row : TestRecord {
        Row() : TestRecord(nullptr, 10400) {
            SetTableName("ARTICOLI", true);
            SetField(0, "CODICE", DbCType::Char, codice, sizeof codice);
            SetField(0, "QTA", DbCType::Long, &qta, sizeof qta);
        }
        char codice[9] = "ART00001";
        int32_t qta = 7;
    } row;
    EXPECT_TRUE(HookSaveObject(&row, 198));
    EXPECT_EQ(calls, (std::vector<std::string>{"frame read ART00001/7 198"}));
    EXPECT_EQ(row.qta, 12);
}
