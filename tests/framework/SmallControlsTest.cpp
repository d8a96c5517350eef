#include "FormFixture.h"
#include "QVAmountField.h"
#include "QVButtonC20100.h"
#include "QVButtonDisegna.h"
#include "QVButtonPaint.h"
#include "QVButtonSalva.h"
#include "QVButtonSalvaGuarded.h"
#include "QVButtonToExcel.h"
#include "QVFixedLabel.h"
#include "QVGroupFrame.h"
#include "QVLabel.h"
#include "QVSeparatorLine.h"
#include "QVWMessageLines.h"
#include "TestInput.h"
#include "WindowSnapshot.h"

namespace {
struct LinesCase {
    const char* name;
    int count;
    const char* caption;
    int shown;
    float bottomRow;
};

void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

class MessageLines : public FormTest, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(MessageLines, BoxSizedToItsLines) {
    const LinesCase& c = GetParam();
    auto* window = new FormWindow;
    std::vector<std::string> texts;
    for (int i = 0; i < c.count; ++i) {
        texts.push_back("Riga " + std::to_string(i + 1));
    }
    const char* lines[10] = {};
    for (int i = 0; i < c.count; ++i) {
        lines[i] = texts[static_cast<size_t>(i)].c_str();
    }
    float bottom = 0;
    ModalScript::Answer({ModalAction::Do([&](CModal& box) { bottom = box.GetFrame().bottom; }), ModalAction::Button(20001)});
    ShowMessageLines(window, c.caption, lines);
    ASSERT_EQ(ModalScript::Shown().size(), 1u);
    const ShownModal& shown = ModalScript::Shown()[0];
    for (int i = 0; i < c.count; ++i) {
        EXPECT_EQ(shown.Shows(texts[static_cast<size_t>(i)]), i < c.shown) << i;
    }
    EXPECT_EQ(bottom, c.bottomRow * static_cast<float>(CellHeight));
    EXPECT_FALSE(shown.leftOpen);
}

INSTANTIATE_TEST_SUITE_P(Counts, MessageLines,
                         ::testing::Values(LinesCase{"three", 3, nullptr, 3, 18}, LinesCase{"five", 5, nullptr, 5, 20},
                                           LinesCase{"ten", 10, nullptr, 10, 25},
                                           LinesCase{"eight_with_caption", 8, "Controllo", 6, 21}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, MessageLinesHoldFiftyFourCharacters) {
    auto* window = new FormWindow;
    const std::string whole(54, 'a');
    const std::string longer = std::string(54, 'b') + "cut";
    const char* lines[10] = {whole.c_str(), longer.c_str()};
    ModalScript::Answer({ModalAction::Button(20001)});
    ShowMessageLines(window, nullptr, lines);
    EXPECT_TRUE(ModalScript::Shown()[0].Shows(whole));
    EXPECT_TRUE(ModalScript::Shown()[0].Shows(std::string(54, 'b')));
}

TEST_F(FormTest, AmountFieldDecimalsFollowTheCurrency) {
    CurrencyDecimalsSwitch = 1;
    auto* window = new FormWindow;
    auto* amount = new QVAmountField(window, QVCharPoint(2, 2), 0x2080, 10, 0);
    CurrencyDecimalsSwitch = 0;
    EXPECT_EQ(amount->GetDecimals(), 2);
    EXPECT_EQ(amount->GetMask(), "##########");
    amount->SetHelpText("Importo");
    EXPECT_EQ(amount->SetCurrencyDecimals(0, 1), 0);
    EXPECT_EQ(amount->GetCurrencySwitch(), 0);
    EXPECT_EQ(amount->GetDecimals(), 2);
    NationalDecimals = 0;
    amount->SetCurrencyDecimals(0, 3);
    EXPECT_EQ(amount->GetDecimals(), 0);
    EXPECT_EQ(amount->GetMask(), "9999999999");
    EXPECT_EQ(amount->GetHelpText(), "Importo");
    PriceDecimals = 4;
    amount->SetCurrencyDecimals(1, 0);
    EXPECT_EQ(amount->GetDecimals(), 2);
    EXPECT_EQ(amount->GetCurrencySwitch(), 1);
}

TEST_F(FormTest, LabelsFollowTheFontSetting) {
    auto* window = new FormWindow;
    auto* label = new QVLabel(window, QVCharPoint(2, 2), "Codice");
    auto* fixed = new QVFixedLabel(window, QVCharPoint(2, 4), "Codice");
    EXPECT_EQ(label->GetFont().Points(), 9);
    EXPECT_EQ(fixed->GetFont().Points(), 10);
    EXPECT_TRUE(fixed->GetFont().IsFixed());
    EXPECT_EQ(label->GetId(), 29900);
    const float before = label->GetFrame().Width();
    label->SetText("C");
    EXPECT_LT(label->GetFrame().Width(), before);
}

TEST_F(FormTest, FramesAndLinesKeepTheLookTheyWereBuiltWith) {
    auto* window = new FormWindow;
    auto* flatFrame = new QVGroupFrame(window, QVCharRect(2, 3, 40, 10));
    auto* flatLine = new QVSeparatorLine(window, QVCharRect(2, 12, 40, 13), false);
    Appearance.SetFlat(false);
    auto* classicFrame = new QVGroupFrame(window, QVCharRect(2, 3, 40, 10));
    auto* classicLine = new QVSeparatorLine(window, QVCharRect(2, 14, 40, 15), false);
    EXPECT_TRUE(flatFrame->IsFlat());
    EXPECT_FALSE(classicFrame->IsFlat());
    EXPECT_FALSE(flatLine->HasCompanion());
    EXPECT_TRUE(classicLine->HasCompanion());
    EXPECT_FALSE(classicLine->IsEnabled());
}

struct FramePixel {
    const char* name;
    bool flat;
    int x;
    int y;
    std::uint32_t colour;
};

void PrintTo(const FramePixel& c, std::ostream* os) { *os << c.name; }

class GroupFrameEdges : public FormTest, public ::testing::WithParamInterface<FramePixel> {};

// A frame on the cells (2, 3) to (40, 10) covers the pixels 16..319 and 45..149 of a 10-point window.
TEST_P(GroupFrameEdges, EtchedInTheClassicLookRoundAndGreyInTheFlatOne) {
    const FramePixel& c = GetParam();
    Appearance.SetFlat(c.flat);
    auto* window = new FormWindow;
    new QVGroupFrame(window, QVCharRect(2, 3, 40, 10));
    window->SetLayoutInProgress(false);
    window->Show();
    EXPECT_EQ(WindowSnapshot::ClientPixel(*window, c.x, c.y), c.colour);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, GroupFrameEdges,
    ::testing::Values(FramePixel{"classic_outer_left_grey", false, 16, 90, 0x808080},
                      FramePixel{"classic_outer_top_grey", false, 150, 45, 0x808080},
                      FramePixel{"classic_outer_right_white", false, 319, 90, 0xFFFFFF},
                      FramePixel{"classic_outer_bottom_white", false, 150, 149, 0xFFFFFF},
                      FramePixel{"classic_inner_left_white", false, 17, 90, 0xFFFFFF},
                      FramePixel{"classic_inner_top_white", false, 150, 46, 0xFFFFFF},
                      FramePixel{"classic_inner_right_grey", false, 318, 90, 0x808080},
                      FramePixel{"classic_inner_bottom_grey", false, 150, 148, 0x808080},
                      FramePixel{"flat_left", true, 16, 90, 0x808080}, FramePixel{"flat_right", true, 319, 90, 0x808080},
                      FramePixel{"flat_bottom", true, 150, 149, 0x808080}),
    [](const auto& info) { return std::string(info.param.name); });

struct SeparatorCase {
    const char* name;
    bool flat;
    bool vertical;
    std::uint32_t main;       // at the line's first pixel row or column
    std::uint32_t companion;  // one pixel beside it; 0 for the window's background
};

void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << c.name; }

class SeparatorPixels : public FormTest, public ::testing::WithParamInterface<SeparatorCase> {};

// A separator on the cells (2, 12) to (40, 13), or (20, 2) to (21, 20) upright: a grey line, and a
// white one beside it only in the classic look.
TEST_P(SeparatorPixels, EtchedOnlyInTheClassicLook) {
    const SeparatorCase& c = GetParam();
    Appearance.SetFlat(c.flat);
    auto* window = new FormWindow;
    if (c.vertical) {
        new QVSeparatorLine(window, QVCharRect(20, 2, 21, 20), true);
    } else {
        new QVSeparatorLine(window, QVCharRect(2, 12, 40, 13), false);
    }
    window->SetLayoutInProgress(false);
    window->Show();
    const std::uint32_t background = WindowSnapshot::ClientPixel(*window, 600, 100);
    const int x = c.vertical ? 160 : 150;
    const int y = c.vertical ? 150 : 180;
    EXPECT_EQ(WindowSnapshot::ClientPixel(*window, x, y), c.main);
    const std::uint32_t beside = WindowSnapshot::ClientPixel(*window, c.vertical ? x + 1 : x, c.vertical ? y : y + 1);
    EXPECT_EQ(beside, c.companion ? c.companion : background);
}

INSTANTIATE_TEST_SUITE_P(Looks, SeparatorPixels,
                         ::testing::Values(SeparatorCase{"flat", true, false, 0x808080, 0},
                                           SeparatorCase{"classic", false, false, 0x808080, 0xFFFFFF},
                                           SeparatorCase{"classic_vertical", false, true, 0x808080, 0xFFFFFF},
                                           SeparatorCase{"flat_vertical", true, true, 0x808080, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A frame on a page that is not current shows none of its lines.
TEST_F(FormTest, AFrameOfAHiddenPageShowsNoLine) {
    Appearance.SetFlat(false);
    auto* window = new FormWindow;
    window->AddTab("Uno");
    window->AddTab("Due");
    auto* frame = new QVGroupFrame(window, QVCharRect(2, 3, 40, 10));
    window->AddToPage(1, frame);
    window->SetLayoutInProgress(false);
    window->Show();
    const std::uint32_t background = WindowSnapshot::ClientPixel(*window, 600, 100);
    for (CView* part : frame->GetParts()) {
        EXPECT_FALSE(part->IsVisible());
    }
    EXPECT_EQ(WindowSnapshot::ClientPixel(*window, 16, 90), background);
    EXPECT_EQ(WindowSnapshot::ClientPixel(*window, 319, 90), background);
}

TEST_F(FormTest, GuardedAndOptionalButtons) {
    RecordProtectionSwitch = true;
    auto* window = new FormWindow;
    auto* guarded = new QVButtonSalvaGuarded(window, QVCharRect(2, 20, 12, 22), true);
    auto* plain = new QVButtonSalva(window, QVCharRect(14, 20, 24, 22));
    guarded->Disable();
    plain->Disable();
    guarded->Enable();
    plain->Enable();
    RecordProtectionSwitch = false;
    EXPECT_FALSE(guarded->IsEnabled());
    EXPECT_TRUE(plain->IsEnabled());
    GraphicalReports = false;
    auto* draw = new QVButtonDisegna(window, QVCharRect(26, 20, 36, 22));
    draw->Disable();
    draw->Enable();
    EXPECT_FALSE(draw->IsEnabled());
    DisplayOptionC = false;
    EXPECT_FALSE((new QVButtonC20100(window, QVCharRect(38, 20, 40, 22)))->IsEnabled());
    SetOfficeSuiteLetter('O');
    EXPECT_FALSE((new QVButtonToExcel(window, QVCharRect(42, 20, 52, 22)))->IsEnabled());
    SetOfficeSuiteLetter('F');
    auto* toCalc = new QVButtonToExcel(window, QVCharRect(54, 20, 64, 22));
    EXPECT_TRUE(toCalc->IsEnabled());
    EXPECT_EQ(toCalc->GetCaption(), ">Calc");
}

TEST_F(FormTest, PaintButtonImagesByWidth) {
    auto* window = new FormWindow;
    auto* small = new QVButtonPaint(window, QVCharRect(2, 20, 7, 22));
    auto* wider = new QVButtonPaint(window, CRect(0, 0, static_cast<float>(5 * CellWidth + 1), 20));
    EXPECT_EQ(small->GetImageId(), 9311);
    EXPECT_EQ(small->GetAlternateImageId(), 9311);
    EXPECT_EQ(wider->GetImageId(), 7027);
    EXPECT_EQ(wider->GetAlternateImageId(), 8027);
}
}  // namespace

#include "QVButtonCancella.h"
#include "QVButtonCerca.h"
#include "QVButtonCercaPlus.h"
#include "QVButtonFine.h"
#include "QVButtonLotti.h"
#include "QVButtonNuovo.h"
#include "QVButtonOKAlt.h"
#include "QVButtonOk.h"
#include "QVButtonXBRL.h"
#include "QVButtonEcoCalc.h"
#include <functional>

namespace {
struct StandardCase {
    const char* name;
    std::function<QVButton*(CView*, const CRect&)> make;
    int command;
    const char* caption;
    int image;
    int alternate;
};

void PrintTo(const StandardCase& c, std::ostream* os) { *os << c.name; }

class StandardButtons : public FormTest, public ::testing::WithParamInterface<StandardCase> {};

TEST_P(StandardButtons, FixedIdsCaptionsAndImages) {
    const StandardCase& c = GetParam();
    auto* window = new FormWindow;
    QVButton* button = c.make(window, QVCharRect(2, 20, 12, 22));
    EXPECT_EQ(button->GetCommand(), c.command);
    EXPECT_EQ(button->GetId(), c.command);
    EXPECT_EQ(button->GetCaption(), c.caption);
    EXPECT_EQ(button->GetImageId(), c.image);
    EXPECT_EQ(button->GetAlternateImageId(), c.alternate);
}

template <class T>
QVButton* Make(CView* parent, const CRect& rect) {
    return new T(parent, rect);
}

INSTANTIATE_TEST_SUITE_P(
    Family, StandardButtons,
    ::testing::Values(StandardCase{"fine", Make<QVButtonFine>, 20006, "Fine", 7015, 7016},
                      StandardCase{"nuovo", Make<QVButtonNuovo>, 20007, "Nuovo", 7013, 7014},
                      StandardCase{"cancella", Make<QVButtonCancella>, 20008, "Cancella", 7019, 8019},
                      StandardCase{"salva", Make<QVButtonSalva>, 20009, "Salva", 7017, 8017},
                      StandardCase{"cerca", Make<QVButtonCerca>, 20010, "Cerca", 7001, 8001},
                      StandardCase{"cerca_plus", Make<QVButtonCercaPlus>, 20012, "Cerca+", 7018, 8018},
                      StandardCase{"ok", Make<QVButtonOk>, 20001, "Ok", 7009, 8009},
                      StandardCase{"ok_alt", Make<QVButtonOKAlt>, 20001, "OK", 7078, 8078},
                      StandardCase{"lotti", Make<QVButtonLotti>, 20079, "Lotti", 7104, 8103},
                      StandardCase{"xbrl", Make<QVButtonXBRL>, 20105, "XBRL", 7214, 8214},
                      StandardCase{"ecocalc", Make<QVButtonEcoCalc>, 20105, "EcoCalc", 7220, 8220}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, LottiRecordsWhichMouseButtonPressedIt) {
    auto* window = new FormWindow;
    auto* lots = new QVButtonLotti(window, QVCharRect(2, 20, 12, 22));
    window->Show();
    TestInput::Click(*lots, CView::RightButton);
    EXPECT_EQ(lots->GetOtherButtonFlag(), 1);
    EXPECT_EQ(lots->GetLeftButtonFlag(), 0);
    TestInput::Click(*lots);
    EXPECT_EQ(lots->GetLeftButtonFlag(), 1);
    EXPECT_TRUE(window->Saw(20079));
}
}  // namespace
