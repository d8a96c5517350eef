#include "QVDisplayApplication.h"
#include "CCharacterUnits.h"
#include "ErrorBox.h"
#include "ErrorSink.h"
#include "LaunchOptions.h"
#include "MessageCatalogue.h"
#include "QVAppearance.h"

int CellWidth = 0;
int CellHeight = 0;
CFont ScreenFont;
CFont ProgramFont;
CWindow* ProgramWindowParent = nullptr;
std::string StandardTexts[5];

void QVDisplayApplication::MeasureCell(const CFont& font, int& width, int& height) {
    CCharacterUnits units(font, 1.0f, 1.0f);
    width = static_cast<int>(units.CharWidth() * 1.0f);
    height = static_cast<int>(units.CharHeight() * 1.0f);
}

void QVDisplayApplication::StartUp() {
    CApplication::StartUp();
    SetUpDisplay();
}

void QVDisplayApplication::SetUpDisplay() {
    ScreenFont = CFont(CFont::FixedFamily, Appearance.GetFontStyleCode(), FontSizeSetting);
    MeasureCell(ScreenFont, CellWidth, CellHeight);
    ProgramFont = CFont(CFont::FixedFamily, Appearance.IsBold() ? CFont::BoldStyle : CFont::NormalStyle, FontSizeSetting);
    ErrorSink::SetHandler([](const std::string& caption, const std::string& text) { ErrorBox::Show(caption, text); });
    OpenMessageCatalogue();
    for (int i = 0; i < 5; ++i) {
        StandardTexts[i] = GetMessageText(static_cast<unsigned short>(3 + i));
    }
    // The error box carries the title of the program's message boxes.
    ErrorBox::SetTitle(GetMessageText(8));
}
