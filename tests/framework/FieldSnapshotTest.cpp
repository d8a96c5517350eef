// The field snapshot: values of every kind saved page by page and restored into a window of the same
// layout with one -888 event per restored entry; files of another layout or version are deleted.
#include "FormFixture.h"
#include "QVCheckBox.h"
#include "QVDateField.h"
#include "QVFieldSnapshot.h"
#include "QVListBox.h"
#include "QVListButton.h"
#include "QVNumberField.h"
#include "QVTextField.h"
#include "FileLookup.h"
#include "support/ScratchFolder.h"
#include <fstream>

namespace {
struct Layout {
    FormWindow* window;
    QVTextField* text;
    QVNumberField* number;
    QVDateField* date;
    QVTextField* code;
    QVCheckBox* on;
    QVCheckBox* off;
    QVListBox* list;
    QVListButton* choice;
    QVTextField* second;
};

Layout Build() {
    Layout l{};
    l.window = new FormWindow;
    l.window->AddTab("Uno");
    l.window->AddTab("Due");
    auto add = [&](int page, CView* view, int id) {
        view->SetId(id);
        l.window->AddToPage(page, view);
    };
    add(0, l.text = new QVTextField(l.window, QVCharPoint(2, 2), 10, "XXXXXXXXXX"), 1);
    add(0, l.number = new QVNumberField(l.window, QVCharPoint(2, 3), 10, 10, 2), 2);
    add(0, l.date = new QVDateField(l.window, QVCharPoint(2, 4), 10, true), 3);
    add(0, l.code = new QVTextField(l.window, QVCharPoint(2, 5), 6, "999999"), 4);
    add(0, l.on = new QVCheckBox(l.window, QVCharRect(2, 6, 20, 7), "Si", 0), 10001);
    add(0, l.off = new QVCheckBox(l.window, QVCharRect(2, 7, 20, 8), "No", 0), 10002);
    add(0, l.list = new QVListBox(l.window, QVCharRect(30, 2, 60, 8), {"A", "B", "C"}, false), 15001);
    add(0, l.choice = new QVListButton(l.window, QVCharRect(30, 10, 50, 16), {"X", "Y"}, 0), 14001);
    add(1, l.second = new QVTextField(l.window, QVCharPoint(2, 2), 10, "XXXXXXXXXX"), 5);
    l.window->SetLayoutInProgress(false);
    return l;
}

class FieldSnapshotTest : public FormTest {
protected:
    // A folder of this test's own: tests of this program run in parallel processes.
    ScratchFolder folder;
    std::string Path() const { return folder.File("snapshot-U01"); }
};

TEST_F(FieldSnapshotTest, ValuesComeBackWithOneEventPerEntry) {
    Layout a = Build();
    a.text->SetText("Rossi");
    a.number->SetNumber(1234.5);
    a.date->SetDate("20261217");
    a.code->SetText("   42");
    a.on->SetValue(1);
    a.list->SetSelection(2);
    a.choice->SetSelected(1);
    a.second->SetText("Pagina2");
    ASSERT_TRUE(a.window->SaveFieldSnapshot(Path()));

    Layout b = Build();
    b.window->commands.clear();
    ASSERT_TRUE(b.window->LoadFieldSnapshot(Path()));
    EXPECT_EQ(b.text->GetText().substr(0, 5), "Rossi");
    EXPECT_DOUBLE_EQ(b.number->GetNumber(), 1234.5);
    EXPECT_EQ(b.date->GetDate(), "20261217");
    EXPECT_EQ(b.code->GetText(), "    42");
    EXPECT_EQ(b.on->GetValue(), 1);
    EXPECT_EQ(b.off->GetValue(), 0);
    EXPECT_EQ(b.list->GetSelection(), 2);
    EXPECT_EQ(b.choice->GetSelected(), 1);
    EXPECT_EQ(b.second->GetText().substr(0, 7), "Pagina2");
    std::vector<int> events;
    for (const auto& c : b.window->commands) {
        if (c.second == -888) {
            events.push_back(c.first);
        }
    }
    EXPECT_EQ(events, (std::vector<int>{1, 2, 3, 4, 10001, 15001, 14001, 5})) << "the toggle saved off raises none";
}

TEST_F(FieldSnapshotTest, AListWithoutSelectionIsLeftAsItIs) {
    Layout a = Build();
    ASSERT_TRUE(a.window->SaveFieldSnapshot(Path()));
    Layout b = Build();
    b.list->SetSelection(1);
    ASSERT_TRUE(b.window->LoadFieldSnapshot(Path()));
    EXPECT_EQ(b.list->GetSelection(), 1);
    EXPECT_FALSE(b.window->Saw(15001, -888));
}

struct HeaderCase {
    const char* name;
    std::string header;
};
void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class SnapshotHeaders : public FieldSnapshotTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(SnapshotHeaders, AnotherLayoutOrVersionIsDeletedNotApplied) {
    Layout a = Build();
    {
        std::ofstream out(Path(), std::ios::binary);
        out << GetParam().header << "\r\nAltro\xA2" "0 \xA5\r\n";
    }
    a.window->commands.clear();
    EXPECT_FALSE(a.window->LoadFieldSnapshot(Path()));
    EXPECT_EQ(a.text->GetText(), "");
    EXPECT_FALSE(a.window->Saw(1, -888));
    EXPECT_FALSE(FileLookup::Exists(Path()));
}

INSTANTIATE_TEST_SUITE_P(Cases, SnapshotHeaders,
                         ::testing::Values(HeaderCase{"OtherCount", "8\xA2" "4.53.0.0\xA5"},
                                           HeaderCase{"OtherVersion", "9\xA2" "4.52.0.0\xA5"},
                                           HeaderCase{"Empty", ""}),
                         [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

TEST_F(FieldSnapshotTest, AWindowWithoutPagesWritesOnlyTheHeader) {
    auto* window = new FormWindow;
    auto* field = new QVTextField(window, QVCharPoint(2, 2), 10, "XXXXXXXXXX");
    field->SetId(1);
    ASSERT_TRUE(window->SaveFieldSnapshot(Path()));
    std::ifstream in(Path(), std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all, "0\xA2" "4.53.0.0\xA5\r\n");
    EXPECT_TRUE(window->LoadFieldSnapshot(Path()));
    EXPECT_FALSE(window->Saw(1, -888));
}
}  // namespace
