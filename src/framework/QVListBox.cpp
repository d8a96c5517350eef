#include "QVListBox.h"
#include "QVAppearance.h"

QVListBox::QVListBox(CView* parent, const CRect& rect, const std::vector<std::string>& lines, bool horizontalBar)
    : QVRowList(parent, rect, lines, horizontalBar, LineWidth, BarStyle::ListBox) {}

KColor QVListBox::SelectionBackground() const {
    // Light blue in the flat style, cyan otherwise.
    return Appearance.IsFlat() ? 0x15BEE6FA : QVRowList::SelectionBackground();
}
