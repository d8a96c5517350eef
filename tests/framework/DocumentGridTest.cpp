// Document row grids (keys and levels renumbered with their rows, within 4000 lines), the lot grid's
// Tab, the field adapter over a field or a text area, the image check box and the note editor's paste.
#include "FormFixture.h"
#include "Key.h"
#include "QVFieldAdapter.h"
#include "QVImageCheckBox.h"
#include "QVNoteEditor.h"
#include "QVTextArea.h"
#include "QVTextField.h"
#include "QVWDocRowGrid.h"
#include "QVWLotRowGrid.h"
#include "TestInput.h"

namespace {
class DocumentGridTest : public FormTest {
protected:
    QVWDocRowGrid* MakeGrid() {
        window = new FormWindow;
        auto* grid = new QVWDocRowGrid(window, QVCharRect(2, 3, 60, 13), {}, false);
        window->Show();
        return grid;
    }
    static std::vector<int> Keys(const QVWDocRowGrid& grid) {
        std::vector<int> keys;
        for (int i = 0; i < grid.GetCount(); ++i) {
            keys.push_back(grid.GetKey(i));
        }
        return keys;
    }
    FormWindow* window = nullptr;
};

TEST_F(DocumentGridTest, InsertingAMainRowRenumbersTheLaterRowsAndDeletingRestoresThem) {
    QVWDocRowGrid* grid = MakeGrid();
    for (const char* row : {"R0", "R1", "R2", "R3", "R4"}) {
        ASSERT_TRUE(grid->InsertRow(row, -1, 0, 0, CPainter::Black));
    }
    ASSERT_TRUE(grid->InsertRow("R3 lotto", 3, 1, 0, 0x07FF0000));
    EXPECT_EQ(Keys(*grid), (std::vector<int>{0, 1, 2, 3, 3, 4}));
    ASSERT_TRUE(grid->InsertRow("nuova", 3, 0, 0, 0x0700FF00));
    EXPECT_EQ(Keys(*grid), (std::vector<int>{0, 1, 2, 3, 4, 4, 5}));
    EXPECT_EQ(grid->GetItemText(3), "nuova");
    EXPECT_EQ(grid->GetItemText(5), "R3 lotto");
    EXPECT_EQ(grid->GetLevel(5), 1);
    EXPECT_EQ(grid->GetRowColorByKey(3), 0x0700FF00u);
    ASSERT_TRUE(grid->DeleteRowsByKey(3));
    EXPECT_EQ(Keys(*grid), (std::vector<int>{0, 1, 2, 3, 3, 4}));
    EXPECT_EQ(grid->GetItemText(4), "R3 lotto");
    EXPECT_EQ(grid->GetRowColorByKey(3), CPainter::Black);
    ASSERT_TRUE(grid->DeleteRowsByKey(3));
    EXPECT_EQ(Keys(*grid), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(grid->GetItemText(3), "R4");
}

TEST_F(DocumentGridTest, SubLinesNeedTheirRowAndGoLastWithOffsetMinusOne) {
    QVWDocRowGrid* grid = MakeGrid();
    grid->InsertRow("R0", -1, 0, 0, CPainter::Black);
    grid->InsertRow("R1", -1, 0, 0, CPainter::Black);
    EXPECT_FALSE(grid->InsertRow("orfana", 7, 1, 0, CPainter::Black));
    EXPECT_FALSE(grid->InsertRow("senza riga", -1, 1, 0, CPainter::Black));
    ASSERT_TRUE(grid->InsertRow("a", 0, 1, 0, CPainter::Black));
    ASSERT_TRUE(grid->InsertRow("b", 0, 2, -1, CPainter::Black));
    ASSERT_TRUE(grid->InsertRow("c", 1, 1, -1, CPainter::Black));
    std::vector<std::string> lines;
    grid->GetItems(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"R0", "a", "b", "R1", "c"}));
    EXPECT_EQ(Keys(*grid), (std::vector<int>{0, 0, 0, 1, 1}));
    EXPECT_EQ(grid->GetLevel(2), 2);
    EXPECT_EQ(grid->SelectRowByKey(1), 1);
    EXPECT_EQ(grid->GetSelection(), 3);
    EXPECT_EQ(grid->GetSelectedKey(), 1);
    EXPECT_EQ(grid->SelectRowByKey(9), 0);
    EXPECT_EQ(grid->GetRowColorByKey(9), CPainter::Black);
}

TEST_F(DocumentGridTest, NoLinePastTheTableOf4000) {
    QVWDocRowGrid* grid = MakeGrid();
    for (int i = 0; i < QVWDocRowGrid::MaxLines; ++i) {
        ASSERT_TRUE(grid->InsertRow("r", -1, 0, 0, CPainter::Black)) << i;
    }
    EXPECT_FALSE(grid->InsertRow("oltre", -1, 0, 0, CPainter::Black));
    EXPECT_FALSE(grid->InsertRow("oltre", 10, 0, 0, CPainter::Black));
    EXPECT_FALSE(grid->InsertRow("oltre", 10, 1, 0, CPainter::Black));
    EXPECT_EQ(grid->GetCount(), QVWDocRowGrid::MaxLines);
    EXPECT_EQ(grid->GetKey(QVWDocRowGrid::MaxLines - 1), QVWDocRowGrid::MaxLines - 1);
    grid->Clear();
    EXPECT_EQ(grid->GetCount(), 0);
    EXPECT_EQ(grid->GetKey(0), -1);
}

TEST_F(DocumentGridTest, TabLeavesTheLotGrid) {
    window = new FormWindow;
    auto* lots = new QVWLotRowGrid(window, QVCharRect(2, 3, 60, 13), {"L1", "L2"}, false);
    lots->SetId(15020);
    auto* after = new QVTextField(window, QVCharPoint(2, 15), 10, "XXXXXXXXXX");
    after->SetId(3);
    window->Show();
    window->SetFocusedView(lots);
    lots->SetSelection(1);
    TestInput::PressKey(*window, Key::Tab);
    EXPECT_EQ(window->GetFocusedView(), after);
    EXPECT_EQ(lots->GetSelection(), 1);
}

TEST_F(DocumentGridTest, FieldAdapterOverAFieldAndATextArea) {
    window = new FormWindow;
    auto* field = new QVTextField(window, QVCharPoint(2, 2), 10, "XXXXXXXXXX");
    auto* area = new QVTextArea(window, QVCharPoint(2, 4), 60, 3);
    QVFieldAdapter unbound;
    unbound.SetText("x");
    EXPECT_EQ(unbound.GetText(), "");
    EXPECT_EQ(unbound.GetControl(), nullptr);
    QVFieldAdapter adapter;
    adapter.Bind(area, QVFieldAdapter::TextArea);
    adapter.SetText(std::string(130, 'n'));
    EXPECT_EQ(area->GetText(), std::string(120, 'n'));
    EXPECT_EQ(adapter.GetText(), std::string(60, 'n'));
    EXPECT_EQ(adapter.GetTextLine(1000), std::string(120, 'n'));
    adapter.Bind(field, QVFieldAdapter::LineControl);
    adapter.SetText("Codice");
    EXPECT_EQ(field->GetText(), "Codice");
    adapter.Disable();
    EXPECT_FALSE(field->IsEnabled());
    EXPECT_FALSE(adapter.IsEnabled());
    EXPECT_EQ(adapter.GetControl(), field);
}

TEST_F(DocumentGridTest, ImageCheckBoxUsesItsOwnImages) {
    window = new FormWindow;
    auto* box = new QVImageCheckBox(window, QVCharRect(2, 2, 20, 3), "Evaso");
    EXPECT_EQ(box->GetOffImageId(), 7192);
    EXPECT_EQ(box->GetOnImageId(), 7193);
    EXPECT_FALSE(box->GetFocusMark());
    box->Disable();
    window->Show();
    CApplication::ProcessEvents();
}

TEST_F(DocumentGridTest, PastingThreeLinesSplitsTheCurrentLine) {
    window = new FormWindow;
    auto* notes = new QVNoteEditor(window, QVCharRect(2, 2, 60, 10));
    notes->SetText("prima riga\nABCDEF\nultima");
    notes->SetCaret(14);  // after "ABC"
    notes->Paste("uno\r\ndue\r\ntre");
    EXPECT_EQ(notes->GetText(), "prima riga\nABCunoDEF\ndue\ntre\nultima");
    notes->SetSelection(11, 17);  // "ABCuno" selected on one line
    notes->Paste("X");
    EXPECT_EQ(notes->GetText(), "prima riga\nXDEF\ndue\ntre\nultima");
}
}  // namespace
