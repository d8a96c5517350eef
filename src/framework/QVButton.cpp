#include "QVButton.h"
#include "CPainter.h"
#include "CWindow.h"
#include "Key.h"
#include "LaunchOptions.h"
#include "QVAppearance.h"
#include "QVDisplayApplication.h"
#include "QVForm.h"

short DoubleClickFlag = 0;

namespace {
struct OfficeRow {
    const short* suite;
    int imageId;
    const char* caption;
    int image;
    int alternate;
};

const OfficeRow OfficeRows[] = {
    {&LotusSuiteSwitch, 7023, "Lotus123", 7090, 8090},   {&LotusSuiteSwitch, 7024, "WorpPro", 7091, 8091},
    {&StarSuiteSwitch, 7023, "StarCalc", 7100, 8100},    {&StarSuiteSwitch, 7024, "StarWrite", 7101, 8101},
    {&OpenOfficeSuiteSwitch, 7023, "Calc", 7119, 8119},  {&OpenOfficeSuiteSwitch, 7024, "Writer", 7118, 8118},
    {&OpenOfficeSuiteSwitch, 7039, ">Writer", 7126, 8126}, {&OpenOfficeSuiteSwitch, 7040, ">Calc", 7125, 8125},
};

// Buttons that leave without keeping the field's value send no field exit when pressed.
bool LeavesWithoutExit(int command) {
    switch (command) {
    case 20005: case 20006: case 20007: case 20008: case 20010: case 20011: case 20013: return true;
    default: return false;
    }
}
}  // namespace

QVButton::QVButton(const QVButtonDescription& d) : CButtonIcon(d.parent, d.frame), caption_(d.caption.substr(0, MaxCaption)) {
    int image = d.imageId;
    int alternate = d.alternateImageId;
    ApplyOfficeSuite(image, alternate);
    imageId_ = image;
    alternateImageId_ = alternate;
    image_ = CImage::Load(image);
    alternateImage_ = CImage::Load(alternate);
}

QVButton::QVButton(const QVButtonDescription& description, int command) : QVButton(description) {
    SetCommand(command);
    SetId(command);
}

QVButton::~QVButton() = default;

void QVButton::ApplyOfficeSuite(int& image, int& alternate) {
    for (const OfficeRow& row : OfficeRows) {
        if (*row.suite && row.imageId == image) {
            caption_ = row.caption;
            image = row.image;
            alternate = row.alternate;
            return;
        }
    }
}

char QVButton::AcceleratorOf(int command) {
    switch (command) {
    case 20007: return 'u';
    case 20008: return 'e';
    case 20010: return 'r';
    case 20011: return 'G';
    case 20013: return 'm';
    case 20021: return 'A';
    case 20022: return 'o';
    case 20025: case 20085: return 'N';
    case 20026: return 'd';
    case 20053: return 'S';
    case 20055: return 'B';
    default: return 0;
    }
}

void QVButton::PressByKey(CView*) { GetCWindow()->DoCommand(GetCommand(), 0); }

bool QVButton::ExitsFieldOnPress() const { return !LeavesWithoutExit(GetCommand()); }

void QVButton::RequestRedraw() {
    ++redraws_;
    Invalidate();
}

void QVButton::SetIndicator(short state) {
    indicatorMode_ = true;
    if (state != indicatorState_) {
        indicatorState_ = state;
        RequestRedraw();
    }
}

void QVButton::OnMouseDown(const CPoint& where, int button, bool shift, bool control) {
    DoubleClickFlag = 0;
    if (!IsEnabled()) {
        return;
    }
    QVForm* form = QVForm::Of(this);
    if (button == LeftButton && !tracking_ && form) {
        form->SetCurrentField(this);
        CView* focused = GetCWindow()->GetFocusedView();
        if (focused && focused != this && ExitsFieldOnPress() && focused->GetId() < 10000) {
            GetCWindow()->DoCommand(focused->GetId(), 0);
        }
        form->FocusCurrentField();
        if (form->GetCurrentField() != this || !IsEnabled()) {
            return;
        }
    }
    shownPressed_ = true;
    tracking_ = true;
    RequestRedraw();
    CButtonIcon::OnMouseDown(where, button, shift, control);
}

void QVButton::OnMouseMove(const CPoint& where, int, bool, bool) {
    const PixelRect f = GetPixelFrame();
    const bool inside = where.h >= 0 && where.v >= 0 && where.h < static_cast<float>(f.Width()) &&
                        where.v < static_cast<float>(f.Height());
    if (inside && tracking_ && !shownPressed_) {
        shownPressed_ = true;
        RequestRedraw();
    } else if (!inside && shownPressed_) {
        shownPressed_ = false;
        RequestRedraw();
    }
}

void QVButton::OnMouseUp(const CPoint& where, int button, bool shift, bool control) {
    if (!DoubleClickFlag && button == LeftButton) {
        shownPressed_ = false;
        tracking_ = false;
        RequestRedraw();
        CButtonIcon::OnMouseUp(where, button, shift, control);
    }
    if (clearsSuppression_) {
        DoubleClickFlag = 0;
    }
}

void QVButton::OnKey(int key, bool shift, bool) {
    if (key == Key::Space) {
        GetCWindow()->DoCommand(GetCommand(), 0);
        return;
    }
    GetCWindow()->DoKey(key, shift, true);
}

void QVButton::OnFocusGained() {
    if (QVForm* form = QVForm::Of(this)) {
        if (form->StatusLineHasText() || !helpText_.empty()) {
            form->ShowHelpText(helpText_);
        }
        if (helpTopic_ > 0) {
            form->SetHelpTopic(helpTopic_);
        }
    }
    RequestRedraw();
}

void QVButton::OnFocusLost() { RequestRedraw(); }

void QVButton::Draw(CPainter& painter) {
    QVForm* form = QVForm::Of(this);
    if ((form && form->IsLayoutInProgress()) || !IsVisible()) {
        return;
    }
    if (Appearance.IsFlat()) {
        DrawFlat(painter);
    } else {
        DrawClassic(painter);
    }
}

void QVButton::DrawImageCentred(CPainter& painter, const CImage* image, int shift) {
    if (!image) {
        return;
    }
    const PixelRect f = GetPixelFrame();
    const int x = (f.Width() - image->Width()) / 2 + shift;
    const int y = (f.Height() - image->Height()) / 2 + shift;
    const PixelRect clip{3, 3, f.Width() - 3, f.Height() - 3};
    painter.DrawImage(*image, x, y, &clip);
}

// Our images carry no text: a button wide enough for its caption shows the image at its left and the
// caption beside it; a narrow one shows the image alone, a button without an image its caption.
void QVButton::DrawImageAndCaption(CPainter& painter, const CImage* image, int shift) {
    const PixelRect f = GetPixelFrame();
    const bool wide = f.Width() > 6 * CellWidth && !caption_.empty() && !imageOnly_;
    if (!image) {
        if (!caption_.empty()) {
            DrawCaption(painter);
        }
        return;
    }
    if (!wide) {
        DrawImageCentred(painter, image, shift);
        return;
    }
    const PixelRect clip{3, 3, f.Width() - 3, f.Height() - 3};
    painter.DrawImage(*image, 6 + shift, (f.Height() - image->Height()) / 2 + shift, &clip);
    DrawCaption(painter, image->Width() + 6);
}

void QVButton::DrawClassic(CPainter& painter) {
    const PixelRect f = GetPixelFrame();
    const int w = f.Width() - 1;
    const int h = f.Height() - 1;
    painter.SetPen(CPainter::Black);
    painter.SetBrush(CPainter::LightGrey);
    painter.DrawRect(PixelRect{0, 0, w, h});
    if (shownPressed_) {
        painter.SetPen(CPainter::Grey, 2);
        painter.DrawLine(2, 2, w - 2, 2);
        painter.DrawLine(2, 2, 2, h - 2);
        DrawImageAndCaption(painter, alternateImage_ ? alternateImage_.get() : image_.get(), 2);
    } else {
        painter.SetPen(CPainter::White, 2);
        painter.DrawLine(2, 2, w - 2, 2);
        painter.DrawLine(2, 2, 2, h - 2);
        painter.SetPen(CPainter::Grey, 2);
        painter.DrawLine(2, h - 2, w - 2, h - 2);
        painter.DrawLine(w - 2, 2, w - 2, h - 2);
        if (HasFocus()) {
            painter.SetPen(Appearance.GetFocusColor());
            painter.SetNoBrush();
            painter.DrawRect(PixelRect{3, 3, w - 2, h - 2});
        }
        DrawImageAndCaption(painter, image_.get(), 0);
    }
    if (!IsEnabled()) {
        HatchImageArea(painter, CPainter::LightGrey);
    }
    if (indicatorMode_ && indicatorState_) {
        const int s = shownPressed_ ? 2 : 0;
        painter.SetPen(CPainter::Rgb(255, 0, 0), 2);
        painter.SetNoBrush();
        painter.DrawOval(PixelRect{w - 8 + s, 3 + s, w - 4 + s, 7 + s});
    }
}

void QVButton::DrawFlat(CPainter& painter) {
    const PixelRect f = GetPixelFrame();
    const int w = f.Width() - 1;
    const int h = f.Height() - 1;
    const bool focused = HasFocus();
    painter.SetPen(focused ? CPainter::Rgb(255, 200, 60) : CPainter::Black);
    painter.SetBrush(focused ? CPainter::Rgb(255, 200, 60) : CPainter::Rgb(252, 252, 252));
    painter.DrawRoundRect(PixelRect{0, 0, w - 1, h - 1}, 6, 6);
    if (IsEnabled() && !shownPressed_) {
        int grey = focused ? 255 : 240;
        for (int y = 2; y <= h - 3; ++y, grey -= 2) {
            painter.SetPen(CPainter::Rgb(grey, grey, grey));
            painter.DrawLine(2, y, w - 2, y);
        }
    } else {
        painter.FillRect(PixelRect{2, 2, w - 2, h - 2},
                         IsEnabled() ? CPainter::Rgb(252, 252, 252) : CPainter::Rgb(230, 230, 230));
    }
    const int command = GetCommand();
    const bool lookupLike = command == 29997 || command == 29998 || command == 20028 || command == 20029;
    if (imageOnly_ || (!lookupLike && f.Width() <= 6 * CellWidth)) {
        DrawImageCentred(painter, image_.get(), 0);
        if (!IsEnabled()) {
            HatchImageArea(painter, CPainter::Rgb(230, 230, 230));
        }
    } else if (!caption_.empty()) {
        DrawCaption(painter);
    }
    if (indicatorMode_ && indicatorState_) {
        const int top = shownPressed_ ? 7 : 3;
        painter.SetPen(CPainter::Rgb(190, 230, 250), 2);
        painter.SetNoBrush();
        painter.DrawOval(PixelRect{w - 11, top, w - 4, top + 7});
    }
}

// A disabled button's image is covered with lines every 2 pixels, across and down, inside the frame.
void QVButton::HatchImageArea(CPainter& painter, KColor color) {
    const PixelRect f = GetPixelFrame();
    const int w = f.Width() - 1;
    const int h = f.Height() - 1;
    painter.SetPen(color);
    for (int y = 3; y < h - 2; y += 2) {
        painter.DrawLine(3, y, w - 3, y);
    }
    for (int x = 3; x < w - 2; x += 2) {
        painter.DrawLine(x, 3, x, h - 3);
    }
}

void QVButton::DrawCaption(CPainter& painter, int indent) {
    const PixelRect f = GetPixelFrame();
    const int size = FontSizeSetting - (Appearance.IsFixed() ? 0 : 1) - (GetCommand() == 20053 ? 1 : 0);
    painter.SetFont(CFont(Appearance.GetFontFamilyCode(), Appearance.GetFontStyleCode(), size));
    painter.SetTextColor(IsEnabled() ? CPainter::Black : CPainter::Grey);
    const int x = indent + (f.Width() - indent - painter.TextWidth(caption_)) / 2;
    const int baseline = f.Height() - f.Height() / 3 - 1;
    painter.DrawText(x, baseline, caption_);
    if (char letter = AcceleratorOf(GetCommand())) {
        const auto at = caption_.find(letter);
        if (at != std::string::npos) {
            const int from = x + painter.TextWidth(caption_.substr(0, at));
            const int to = x + painter.TextWidth(caption_.substr(0, at + 1));
            painter.SetPen(IsEnabled() ? CPainter::Black : CPainter::Grey);
            painter.DrawLine(from, baseline + 2, to - 1, baseline + 2);
        }
    }
}
