#include "QVToggleButton.h"
#include "CPainter.h"
#include "CWindow.h"
#include "Key.h"
#include "LaunchOptions.h"
#include "QVAppearance.h"
#include "QVDisplayApplication.h"
#include "QVForm.h"

namespace {
// Image ids by colour schema: check box off and on, radio button off and on.
constexpr int SchemaImages[6][4] = {
    {7004, 7005, 7006, 7007}, {7150, 7154, 7142, 7146}, {7151, 7155, 7143, 7147},
    {7152, 7156, 7144, 7148}, {7153, 7157, 7145, 7149}, {7200, 7201, 7198, 7199},
};
}  // namespace

QVToggleButton::QVToggleButton(CView* parent, const CRect& frame, const std::string& caption, short value,
                               int offImageId, int onImageId)
    : CButtonIcon(parent, frame), caption_(caption.substr(0, 63)), value_(value), offImageId_(offImageId), onImageId_(onImageId) {
    if (offImageId == 7004 || offImageId == 7006) {
        const int schema = Appearance.GetColorSchema();
        const int column = offImageId == 7004 ? 0 : 2;
        const int row = schema >= 0 && schema <= 5 ? schema : 0;
        offImageId_ = SchemaImages[row][column];
        if (onImageId != 0) {
            onImageId_ = SchemaImages[row][column + 1];
        }
    }
    offImage_ = CImage::Load(offImageId_);
    onImage_ = CImage::Load(onImageId_);
}

void QVToggleButton::SetValue(short value) {
    value_ = value;
    Invalidate();
}

int QVToggleButton::SetHelpText(const std::string& text) {
    helpText_ = text.substr(0, 127);
    return static_cast<int>(helpText_.size()) + 1;
}

void QVToggleButton::Flip() {
    value_ = value_ ? 0 : 1;
    Invalidate();
    GetCWindow()->DoCommand(GetId(), 0);
    if (QVForm* form = QVForm::Of(this)) {
        form->SetModified(1);
    }
}

void QVToggleButton::OnMouseDown(const CPoint&, int button, bool, bool) {
    if (button != LeftButton || !IsEnabled()) {
        return;
    }
    if (QVForm* form = QVForm::Of(this)) {
        form->SetCurrentField(this);
        CView* focused = GetCWindow()->GetFocusedView();
        if (focused && focused != this && focused->GetId() < 10000) {
            GetCWindow()->DoCommand(focused->GetId(), 0);
        }
        form->FocusCurrentField();
        if (form->GetCurrentField() != this) {
            return;
        }
    }
    OnFocusGained();
    Flip();
}

void QVToggleButton::OnMouseUp(const CPoint&, int, bool, bool) {}

void QVToggleButton::OnKey(int key, bool shift, bool) {
    if (key == Key::Space) {
        Flip();
        return;
    }
    GetCWindow()->DoKey(key, shift, true);
}

void QVToggleButton::OnFocusGained() {
    if (QVForm* form = QVForm::Of(this)) {
        if (form->StatusLineHasText() || !helpText_.empty()) {
            form->ShowHelpText(helpText_);
        }
        if (helpTopic_ > 0) {
            form->SetHelpTopic(helpTopic_);
        }
    }
    Invalidate();
}

void QVToggleButton::OnFocusLost() { Invalidate(); }

void QVToggleButton::Hide() { CButtonIcon::Hide(); }

void QVToggleButton::Draw(CPainter& painter) {
    QVForm* form = QVForm::Of(this);
    if ((form && form->IsLayoutInProgress()) || !IsVisible()) {
        return;
    }
    const CImage* image = value_ ? onImage_.get() : offImage_.get();
    if (image) {
        painter.DrawImage(*image, 0, 0);
    } else {
        // Without the image resources the state is drawn as a small box with a mark.
        painter.SetPen(CPainter::Black);
        painter.SetBrush(CPainter::White);
        painter.DrawRect(PixelRect{1, 2, 13, 14});
        if (value_) {
            painter.SetPen(CPainter::Black, 2);
            painter.DrawLine(3, 8, 6, 11);
            painter.DrawLine(6, 11, 11, 4);
        }
    }
    if (!IsEnabled()) {
        painter.SetPen(Appearance.IsFlat() ? CPainter::Rgb(220, 220, 220) : CPainter::LightGrey);
        for (int d = 0; d < 16; d += 4) {
            painter.DrawLine(0, d, 16, d);
            painter.DrawLine(d, 0, d, 16);
        }
    }
    painter.SetPen(HasFocus() ? Appearance.GetFocusColor() : Appearance.GetBackgroundColor());
    painter.SetNoBrush();
    painter.DrawRect(PixelRect{19, 0, 20 + static_cast<int>(caption_.size()) * CellWidth, CellHeight});
    painter.SetFont(CFont(Appearance.GetFontFamilyCode(), Appearance.GetFontStyleCode(),
                          FontSizeSetting - (Appearance.IsFixed() ? 0 : 1)));
    painter.SetTextColor(IsEnabled() ? CPainter::Black : CPainter::Grey);
    painter.DrawText(20, CellHeight - 3, caption_);
}
