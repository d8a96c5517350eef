// The multi-line text area: capacity, filling on leaving and trimming on entering, the row limit,
// line moves, the key filter and paste.
#include "Clipboard.h"
#include "Cursor.h"
#include "FormFixture.h"
#include "Key.h"
#include "QVAppearance.h"
#include "QVTextArea.h"
#include "QVTextField.h"
#include "TestInput.h"
#include "WindowSnapshot.h"

namespace {
class TextAreaTest : public FormTest {
protected:
    // A window with a 20-column, 3-row area (id 201) and a field after it.
    QVTextArea* MakeArea(float columns = 20, float rows = 3) {
        window = new FormWindow;
        auto* area = new QVTextArea(window, QVCharPoint(2, 2), columns, rows);
        area->SetId(201);
        after = new QVTextField(window, QVCharPoint(2, 8), 10, "XXXXXXXXXX");
        after->SetId(202);
        window->Show();
        window->SetCurrentField(area);
        window->SetFocusedView(area);
        return area;
    }
    void TearDown() override {
        MySqlCompanyDatabase = false;
        Appearance.SetFlat(true);
        FormTest::TearDown();
    }
    FormWindow* window = nullptr;
    QVTextField* after = nullptr;
};

TEST_F(TextAreaTest, CapacityIsColumnsTimesRows) {
    QVTextArea* area = MakeArea(40, 5);
    EXPECT_EQ(area->GetCapacity(), 200);
}

// The box round the area: grey above and left; below and right grey when flat, white otherwise.
TEST_F(TextAreaTest, TheBoxIsDrawnRoundTheAreaInTheColoursOfTheLook) {
    for (bool flat : {true, false}) {
        Appearance.SetFlat(flat);
        QVTextArea* area = MakeArea();
        const PixelRect frame = area->GetPixelFrame();
        const int right = frame.right - 1;
        const int bottom = frame.bottom - 1;
        const int middleX = (frame.left + right) / 2;
        const int middleY = (frame.top + bottom) / 2;
        const std::uint32_t lower = flat ? 0x808080u : 0xFFFFFFu;
        EXPECT_EQ(WindowSnapshot::ClientPixel(*window, middleX, frame.top), 0x808080u) << "top, flat " << flat;
        EXPECT_EQ(WindowSnapshot::ClientPixel(*window, frame.left, middleY), 0x808080u) << "left, flat " << flat;
        EXPECT_EQ(WindowSnapshot::ClientPixel(*window, middleX, bottom), lower) << "bottom, flat " << flat;
        EXPECT_EQ(WindowSnapshot::ClientPixel(*window, right, middleY), lower) << "right, flat " << flat;
        window->Close();
    }
}

TEST_F(TextAreaTest, ThePointerOverTheAreaIsTheTextCursor) {
    QVTextArea* area = MakeArea();
    Cursor::Set(window, Cursor::Arrow);
    area->OnMouseMove(CPoint(5, 5), CView::LeftButton, false, false);
    EXPECT_EQ(Cursor::Get(window), Cursor::Text);
}

TEST_F(TextAreaTest, EmptyTextIsBlanksAndLeavingFillsToTheCapacity) {
    QVTextArea* area = MakeArea();
    area->SetText("");
    EXPECT_EQ(area->GetText(), std::string(60, ' '));
    window->SetFocusedView(after);
    window->SetFocusedView(area);
    EXPECT_EQ(area->GetText(), "") << "entering trims the blanks";
    TestInput::Type(*window, "Nota");
    window->SetFocusedView(after);
    EXPECT_EQ(area->GetText(), "Nota" + std::string(56, ' '));
    EXPECT_EQ(window->IsModified(), 1);
}

TEST_F(TextAreaTest, NothingCanBeTypedPastTheLastRow) {
    QVTextArea* area = MakeArea();
    area->SetText(std::string(60, 'a'));
    area->SetCaret(60);
    TestInput::PressKey(*window, 'z');
    EXPECT_EQ(area->GetText(), std::string(60, 'a'));
    TestInput::PressKey(*window, Key::Backspace);
    EXPECT_EQ(area->GetText(), std::string(59, 'a'));
}

TEST_F(TextAreaTest, UpAndDownMoveBetweenLinesInsideTheArea) {
    QVTextArea* area = MakeArea();
    area->SetText(std::string(50, 'b'));
    area->SetCaret(5);
    TestInput::PressKey(*window, Key::Up);
    EXPECT_EQ(area->GetCaret(), 5) << "Up on line 0 does nothing";
    TestInput::PressKey(*window, Key::Down);
    EXPECT_EQ(area->GetCaret(), 25);
    TestInput::PressKey(*window, Key::Down);
    EXPECT_EQ(area->GetCaret(), 45);
    TestInput::PressKey(*window, Key::Down);
    EXPECT_EQ(area->GetCaret(), 45) << "Down on the last line does nothing";
    EXPECT_EQ(window->GetFocusedView(), area);
    EXPECT_EQ(area->GetLine(1), std::string(20, 'b'));
    EXPECT_EQ(area->GetLine(2), std::string(10, 'b') + std::string(10, ' '));
    EXPECT_EQ(area->GetLine(3), "");
}

struct FilterCase {
    const char* name;
    bool mySql;
    bool capitals;
    std::string typed;
    std::string pasted;
    std::string want;
};
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class TextAreaFilter : public TextAreaTest, public ::testing::WithParamInterface<FilterCase> {
protected:
    void TearDown() override {
        AllCapitalsInput = 0;
        TextAreaTest::TearDown();
    }
};

TEST_P(TextAreaFilter, TypedAndPastedCharacters) {
    const FilterCase& c = GetParam();
    MySqlCompanyDatabase = c.mySql;
    AllCapitalsInput = c.capitals ? 1 : 0;
    QVTextArea* area = MakeArea();
    TestInput::Type(*window, c.typed);
    if (!c.pasted.empty()) {
        Clipboard::SetText(c.pasted);
        TestInput::PressKey(*window, Key::Ctrl('h'), false, true);
    }
    EXPECT_EQ(area->GetText(), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextAreaFilter,
    ::testing::Values(FilterCase{"ApostropheTyped", false, false, "l'acqua", "", "l`acqua"},
                      FilterCase{"ApostrophePasted", false, false, "x", "d'oro", "xd`oro"},
                      FilterCase{"BackslashTypedOnMySql", true, false, "a\\b", "", "a/b"},
                      FilterCase{"BackslashPastedOnMySqlStays", true, false, "", "a\\b", "a\\b"},
                      FilterCase{"CapitalsTypedAndPasted", false, true, "ab", "cd", "ABCD"},
                      FilterCase{"PasteCutAtTheCapacity", false, false, "", std::string(70, 'p'), std::string(60, 'p')}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

TEST_F(TextAreaTest, CtrlFWithoutALookupButtonDoesNothing) {
    QVTextArea* area = MakeArea();
    area->SetText("testo");
    TestInput::PressKey(*window, Key::Ctrl('f'), false, true);
    EXPECT_TRUE(ModalScript::Shown().empty());
    EXPECT_EQ(area->GetText(), "testo");
    EXPECT_EQ(Bell::Count(), 0);
}
}  // namespace
