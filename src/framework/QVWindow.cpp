#include "QVWindow.h"
#include "QVWExtraCommands.h"
#include "QVUserFields.h"
#include "QVFieldSnapshot.h"
#include "CDesktop.h"
#include "CPainter.h"
#include "Cursor.h"
#include "ExternalWindowTableType.h"
#include "Key.h"
#include "LaunchOptions.h"
#include "LogBridge.h"
#include "NLineText.h"
#include "QVAppearance.h"
#include "QVCharRect.h"
#include "QVDisplayApplication.h"
#include <algorithm>

int OpenWindowCount = 0;
QVWindow* OpenWindowList[100] = {};
QVWindow* MainWindow = nullptr;
bool NavigatorShiftOn = false;
int NavigatorShiftWidth = 0;
CRect LastWindowRect;
QVWindow* WaitingDocEntryWindow = nullptr;
QVWindow* WaitingDocRevisionWindow = nullptr;
bool SuppressNextFieldMove = false;
bool LookupFocusHandOver = false;

namespace {
constexpr int ListSize = 100;

CRect Shifted(const CRect& rect) {
    if (!NavigatorShiftOn) {
        return rect;
    }
    const float shift = static_cast<float>(NavigatorShiftWidth);
    return CRect(rect.left + shift, rect.top, rect.right + shift, rect.bottom);
}

long ProgramAttributes(long attributes, bool resizable) {
    const long cleared = resizable ? ~CWindow::CloseBox : ~(CWindow::SizeBox | CWindow::CloseBox);
    return (attributes & cleared) | QVWindow::KitAttribute0x800;
}

CWindow* ParentOfProgramWindows() { return ProgramWindowParent ? ProgramWindowParent : MainWindow; }

void AddToOpenList(QVWindow* window) {
    for (int i = 0; i < ListSize; ++i) {
        if (OpenWindowList[i] == window) {
            return;
        }
        if (!OpenWindowList[i]) {
            OpenWindowList[i] = window;
            return;
        }
    }
}

void RemoveFromOpenList(QVWindow* window) {
    auto* end = OpenWindowList + ListSize;
    auto* at = std::find(OpenWindowList, end, window);
    if (at == end) {
        return;
    }
    std::move(at + 1, end, at);
    OpenWindowList[ListSize - 1] = nullptr;
}
}  // namespace

QVWindow::QVWindow(const CRect& rect, const std::string& title, long attributes, int, int menuBarId)
    : CWindow(ParentOfProgramWindows(), Shifted(rect), title, ProgramAttributes(attributes, false), menuBarId),
      QVForm(static_cast<CWindow&>(*this)) {
    LastWindowRect = Shifted(rect);
    Construct(false);
}

QVWindow::QVWindow(ResizableTag, const CRect& rect, const std::string& title, long attributes, int windowType,
                   int menuBarId)
    : QVWindow(ResizableTag{}, nullptr, rect, title, attributes, windowType, menuBarId) {}

QVWindow::QVWindow(ResizableTag, CWindow* parent, const CRect& rect, const std::string& title, long attributes, int,
                   int menuBarId)
    : CWindow(parent ? parent : ParentOfProgramWindows(), rect, title, ProgramAttributes(attributes, true), menuBarId),
      QVForm(static_cast<CWindow&>(*this)) {
    Construct(true);
}

void* QVWindow::NativeTaskWindow() {
    CWindow* task = ParentOfProgramWindows();
    return task ? task->NativeHandle() : nullptr;
}

namespace {
// The row of the status line: the last whole row of the client area (a little lower in the flat look).
float StatusRow(float height) {
    const float lastRow = static_cast<float>(static_cast<int>(height / static_cast<float>(std::max(1, CellHeight)))) - 1;
    return lastRow + (Appearance.IsFlat() ? 0.1f : 0.0f);
}
}  // namespace

void QVWindow::Construct(bool resizable) {
    resizable_ = resizable;
    SetBackground(Appearance.GetBackgroundColor());
    ++OpenWindowCount;
    const float columns = ClientColumns();
    CreateStatusPanes(22, columns - 24, Appearance.IsFlat() ? 1.5f : 2.0f, 18, StatusRow(GetFrame().Height()));
    for (NLineText* pane : {HelpPane(), ModePane()}) {
        // The status line only displays: black text on the window's own background, in the flat look
        // in the appearance font one point below the program font.
        pane->SetColors(Appearance.GetBackgroundColor(), CPainter::Black);
        if (Appearance.IsFlat()) {
            pane->SetFont(CFont(Appearance.GetFontFamilyCode(), Appearance.GetFontStyleCode(), FontSizeSetting - 1));
        }
    }
    BuildTabAreas(9);
    SetLookupMode(LookupModeDefault != 0);
    PlacePageTurnCorner();
    if (!MainWindow) {
        MainWindow = this;
    }
    AddToOpenList(this);
}

QVWindow::~QVWindow() {
    --OpenWindowCount;
    RemoveFromOpenList(this);
    // The main window is never replaced while it lives; once it is gone no pointer to it remains.
    if (MainWindow == this) {
        MainWindow = nullptr;
    }
    if (WaitingDocEntryWindow == this) {
        WaitingDocEntryWindow = nullptr;
    }
    if (WaitingDocRevisionWindow == this) {
        WaitingDocRevisionWindow = nullptr;
    }
}

void QVWindow::DoCommand(int id, long argument) {
    // The field exit of a user field goes to the window's user fields.
    if (id >= QVUserFields::FirstId && id <= -4001) {
        if (QVUserFields* userFields = QVUserFields::Of(this)) {
            userFields->FieldExit(id);
            return;
        }
    }
    CWindow::DoCommand(id, argument);
}

void QVWindow::Show() {
    LogEvent(GetTitle().c_str(), 1);
    CWindow::Show();
}

void QVWindow::Close() {
    QVWindow* waiting = WaitingDocEntryWindow ? WaitingDocEntryWindow : WaitingDocRevisionWindow;
    if (waiting && waiting != this) {
        waiting->FocusPagePanel();
        WaitingDocEntryWindow = nullptr;
    }
    ExternalWindowTable.MarkClosed(this);
    LogEvent(GetTitle().c_str(), 2);
    CWindow::Close();
}

float QVWindow::ClientColumns() const { return GetFrame().Width() / static_cast<float>(std::max(1, CellWidth)); }

float QVWindow::ClientRows() const { return GetFrame().Height() / static_cast<float>(std::max(1, CellHeight)); }

void QVWindow::PlacePageTurnCorner() {
    const PixelRect area = PageArea();
    pageTurnCorner_ = PixelRect{area.right - 1 - 24, area.bottom - 1 - 24, area.right - 1, area.bottom - 1};
}

void QVWindow::PlaceStatusLine() {
    const float top = StatusRow(GetFrame().Height()) * static_cast<float>(CellHeight);
    const float helpWidth = std::max(1.0f, ClientColumns() - 24) * static_cast<float>(CellWidth);
    for (NLineText* pane : {HelpPane(), ModePane()}) {
        if (!pane) {
            continue;
        }
        const CRect f = pane->GetFrame();
        const float width = pane == HelpPane() ? helpWidth : f.Width();
        pane->SetFrame(CRect(f.left, top, f.left + width, top + f.Height()));
    }
}

void QVWindow::OnResize(int width, int height) {
    CWindow::OnResize(width, height);
    // Windows of a fixed size keep their layout when the program sets their frame.
    if (!resizable_) {
        return;
    }
    PlaceStatusLine();
    PlacePageTurnCorner();
    LayOutControls(ClientColumns(), ClientRows());
    Invalidate();
}

void QVWindow::LayOutControls(float, float) {}

void QVWindow::SetViewSize(int width, int height) {
    const CRect f = GetFrame();
    SetFrame(CRect(f.left, f.top, f.left + static_cast<float>(width), f.top + static_cast<float>(height)));
}

void QVWindow::ResetForm() {
    SetModified(0);
    if (GetTabCount() >= 2) {
        if (GetCurrentPage() != 1) {
            SwitchToPage(1, false, false);
        }
        FocusPagePanel();
    }
}

short QVWindow::ClickButton(int id) { return PressControl(id, true) ? 1 : 0; }

void QVWindow::OnMouseMove(const CPoint& where, int, bool, bool) {
    const PixelRect f = GetPixelFrame();
    if (where.h >= 0 && where.v >= 0 && where.h <= static_cast<float>(f.Width()) && where.v <= static_cast<float>(f.Height())) {
        Cursor::Set(this, Cursor::Arrow);
    }
}

bool QVWindow::PressFirst(std::initializer_list<int> ids) {
    for (int id : ids) {
        if (ClickButton(id)) {
            return true;
        }
    }
    return false;
}

void QVWindow::NextField(bool control) {
    CView* focused = GetFocusedView();
    SetCurrentField(nullptr);
    if (!focused) {
        return;
    }
    SetCurrentField(NeighbourOf(focused, true));
    if (!control) {
        DoCommand(focused->GetId(), 0);
    }
    if (SuppressNextFieldMove) {
        SuppressNextFieldMove = false;
        return;
    }
    LookupFocusHandOver = false;
    if (!GetCurrentField() && GetCurrentPage() < GetTabCount()) {
        SwitchToPage(GetCurrentPage() + 1, true, true);
    }
    FocusCurrentField();
}

void QVWindow::PreviousField(bool control) {
    CView* focused = GetFocusedView();
    SetCurrentField(nullptr);
    if (!focused) {
        return;
    }
    SetCurrentField(NeighbourOf(focused, false));
    if (!control) {
        DoCommand(focused->GetId(), 0);
    }
    if (!GetCurrentField() && GetCurrentPage() > 1) {
        SwitchToPage(GetCurrentPage() - 1, true, true);
    }
    FocusCurrentField();
}

void QVWindow::CycleWindows(bool forward) {
    int count = 0;
    while (count < ListSize && OpenWindowList[count]) {
        ++count;
    }
    auto* at = std::find(OpenWindowList, OpenWindowList + count, this);
    if (at == OpenWindowList + count) {
        return;
    }
    const int index = static_cast<int>(at - OpenWindowList);
    const int target = forward ? (index + 1 == count ? 0 : index + 1) : (index == 0 ? count - 1 : index - 1);
    CDesktop::BringToFront(OpenWindowList[target]);
}

void QVWindow::PageKey(bool forward) {
    const int page = GetCurrentPage();
    if (GetTabCount() == 0 || (forward ? page >= GetTabCount() : page <= 1)) {
        return;
    }
    if (ValidateFieldBeingLeft()) {
        SwitchToPage(forward ? page + 1 : page - 1, true, true);
    }
}

bool QVWindow::ControlShortcut(int key, bool shift) {
    if (shift) {
        switch (key) {
        case 6: ClickButton(15100); return true;
        case 12: ClickButton(15101); return true;
        case 14:
            if (ValidateFieldBeingLeft()) {
                ClickButton(20085);
            }
            return true;
        case 16: PressFirst({15102, 15103, 15104}); return true;
        case 18: DoCommand(15105, 0); return true;
        default: break;
        }
    }
    struct Row {
        int key;
        bool validated;
        std::initializer_list<int> buttons;
    };
    static const Row rows[] = {
        {1, true, {20021}},  {2, true, {20055}},  {4, true, {20026}},
        {5, true, {20008}},  {7, false, {20011}}, {10, true, {20009, 20001, 20054, 20003}},
        {13, true, {20013}}, {14, true, {20025}}, {15, true, {20022}},
        {16, false, {20012}}, {18, false, {20010}}, {19, true, {20053}},
        {20, true, {20023}}, {21, false, {20007}},
    };
    for (const Row& row : rows) {
        if (row.key == key) {
            if (!row.validated || ValidateFieldBeingLeft()) {
                PressFirst(row.buttons);
            }
            return true;
        }
    }
    return false;
}

void QVWindow::DoKey(int key, bool shift, bool control) {
    if (control && key >= 1 && key <= 21 && ControlShortcut(key, shift)) {
        return;
    }
    switch (key) {
    case Key::Enter:
    case Key::Tab:
    case Key::Down: NextField(control); return;
    case Key::Up:
    case Key::BackTab: PreviousField(control); return;
    case Key::Escape: PressFirst({20006, 20005, 20004}); return;
    case Key::PreviousWindow: CycleWindows(false); return;
    case Key::NextWindow: CycleWindows(true); return;
    case Key::PreviousPage: PageKey(false); return;
    case Key::NextPage: PageKey(true); return;
    default: CWindow::DoKey(key, shift, control); return;
    }
}

void QVWindow::OnMouseDown(const CPoint& where, int button, bool, bool) {
    const int x = static_cast<int>(where.h);
    const int y = static_cast<int>(where.v);
    int target = 0;
    for (int i = 0; i < GetTabCount(); ++i) {
        if (tabAreas_[i].Contains(x, y)) {
            target = i + 1;
        }
    }
    if (target == 0 && GetTabCount() > 0 && pageTurnCorner_.Contains(x, y)) {
        if (button == RightButton) {
            ChooseExtraCommand(where);
            return;
        }
        const bool upperLeft = (x - pageTurnCorner_.left) + (y - pageTurnCorner_.top) < 24;
        target = upperLeft ? GetCurrentPage() - 1 : GetCurrentPage() + 1;
        if (target < 1 || target > GetTabCount()) {
            return;
        }
    }
    if (target == 0) {
        return;
    }
    if (ValidateFieldBeingLeft() && target != GetCurrentPage()) {
        SwitchToPage(target, true, true);
    }
}

// The extra commands listed in their window; the one chosen there goes to the application's menu
// dispatch as if it had been chosen from the menu.
void QVWindow::ChooseExtraCommand(const CPoint&) {
    if (GetExtraCommands().empty()) {
        return;
    }
    auto* list = new QVWExtraCommands(this, this);
    for (const ExtraCommand& extra : GetExtraCommands()) {
        list->AddCommand(extra.caption, extra.command);
    }
    list->Show();
    CDesktop::RunModal(list);
}

PixelRect QVWindow::PageArea() const {
    const PixelRect f = GetPixelFrame();
    return PixelRect{0, CellHeight, f.Width(), f.Height() - 5 * CellHeight + 5};
}

void QVWindow::Draw(CPainter& painter) {
    DrawStatusLine(painter);
    if (GetTabCount() > 0) {
        DrawTabs(painter);
    }
}

void QVWindow::DrawStatusLine(CPainter& painter) {
    for (NLineText* pane : {HelpPane(), ModePane()}) {
        if (!pane || !pane->IsVisible()) {
            continue;
        }
        const PixelRect p = pane->GetPixelFrame();
        // A few pixels round the pane, kept inside the window on the last row.
        const PixelRect box{p.left - 3, p.top - 2, p.right + 3, std::min(p.bottom + 2, GetPixelFrame().Height() - 1)};
        if (Appearance.IsFlat()) {
            painter.SetPen(CPainter::Grey, 2);
            painter.SetNoBrush();
            painter.DrawRoundRect(box, 4, 4);
        } else {
            painter.SetPen(CPainter::Grey);
            painter.DrawLine(box.left, box.top, box.right, box.top);
            painter.DrawLine(box.left, box.top, box.left, box.bottom);
            painter.SetPen(CPainter::White);
            painter.DrawLine(box.left, box.bottom, box.right, box.bottom);
            painter.DrawLine(box.right, box.top, box.right, box.bottom);
        }
    }
}

void QVWindow::DrawTabs(CPainter& painter) {
    const bool flat = Appearance.IsFlat();
    const PixelRect area = PageArea();
    painter.SetPen(flat ? CPainter::Grey : CPainter::White);
    painter.DrawLine(area.left, area.top, area.right, area.top);
    CFont captionFont(Appearance.GetFontFamilyCode(), CFont::NormalStyle,
                      FontSizeSetting - (Appearance.IsBold() ? 0 : 1));
    painter.SetFont(captionFont);
    for (int i = 0; i < GetTabCount(); ++i) {
        const PixelRect t = tabAreas_[i];
        const bool current = GetCurrentPage() - i == 1;
        painter.SetPen(current ? CPainter::Black : CPainter::Grey);
        painter.SetBrush(current ? Appearance.GetBackgroundColor() : CPainter::LightGrey);
        painter.DrawRect(PixelRect{t.left + 1, t.top + 2, t.right - 1, t.bottom});
        if (current && flat) {
            painter.SetPen(0x16FFC83C, 3);
            painter.DrawLine(t.left + 2, t.top + 3, t.right - 2, t.top + 3);
        } else if (current) {
            // Raised: light inside the top and left edges, shadow inside the right one.
            painter.SetPen(CPainter::White);
            painter.DrawLine(t.left + 2, t.top + 3, t.right - 2, t.top + 3);
            painter.DrawLine(t.left + 2, t.top + 3, t.left + 2, t.bottom - 1);
            painter.SetPen(CPainter::Grey);
            painter.DrawLine(t.right - 2, t.top + 3, t.right - 2, t.bottom - 1);
        }
        const std::string& caption = GetTabCaption(i);
        const int x = flat ? t.left + (t.Width() - painter.TextWidth(caption)) / 2 : t.left + 4;
        if (current && !flat) {
            painter.SetTextColor(CPainter::White);
            painter.DrawText(x - 1, t.bottom - 4, caption);
        }
        painter.SetTextColor(CPainter::Black);
        painter.DrawText(x, t.bottom - 3, caption);
    }
    pageTurnCorner_ = PixelRect{area.right - 1 - 24, area.bottom - 1 - 24, area.right - 1, area.bottom - 1};
    const PixelRect& c = pageTurnCorner_;
    const KColor upper = flat ? 0x15BEE6FA : 0x0400FFFF;
    const KColor lower = flat ? 0x14DCDCDC : CPainter::Grey;
    for (int d = 0; d < 24; ++d) {
        painter.SetPen(upper);
        painter.DrawLine(c.left, c.top + d, c.left + 23 - d, c.top + d);
        painter.SetPen(lower);
        painter.DrawLine(c.left + 24 - d, c.top + d, c.right, c.top + d);
    }
}

void QVWindow::LoadUserFields(const std::string& name) {
    if (!userFields_) {
        userFields_ = QVUserFields::Load(*this, name);
        if (userFields_) {
            // Narrower tabs, so that the user page's tab stays inside the window.
            BuildTabAreas(8);
        }
    }
}

void QVWindow::BuildTabAreas(int columns) {
    for (int i = 0; i < MaxTabs; ++i) {
        tabAreas_[i] = QVCharRect(static_cast<float>(columns * i), 0, static_cast<float>(columns * i + columns), 1).ToPixels();
    }
}

bool QVWindow::AddUserFieldColumns(QVObject* record, int tableNumber, int tableIndex) {
    return !userFields_ || userFields_->AddColumns(record, tableNumber, tableIndex);
}

bool QVWindow::HasBoundUserFields() const {
    for (int i = 0; userFields_ && i < userFields_->GetCount(); ++i) {
        if (userFields_->GetField(i).table >= 1) {
            return true;
        }
    }
    return false;
}

void QVWindow::StoreUserFieldValues() {
    if (userFields_) {
        userFields_->StoreValues();
    }
}

void QVWindow::ShowUserFieldValues(const std::string& key) {
    if (userFields_) {
        userFields_->ShowValues(key);
    }
}

void QVWindow::NotifyUserFieldsSaved() {
    if (userFields_) {
        userFields_->NotifySaved();
    }
}

void QVWindow::NotifyUserFieldsDeleted() {
    if (userFields_) {
        userFields_->NotifyDeleted();
    }
}

void QVWindow::NotifyUserFieldsReset() {
    if (userFields_) {
        userFields_->NotifyReset();
    }
}

bool QVWindow::SaveFieldSnapshot(const std::string& path) { return QVFieldSnapshot::Save(*this, path); }

bool QVWindow::LoadFieldSnapshot(const std::string& path) { return QVFieldSnapshot::Load(*this, path); }
