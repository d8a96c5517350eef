#include "QVColumnListHeader.h"
#include "CPainter.h"
#include "LaunchOptions.h"
#include "QVAppearance.h"
#include "QVColumnList.h"

QVColumnListHeader::QVColumnListHeader(CView* parent, const CRect& frame, const QVColumnList& list)
    : CView(parent, frame), list_(list) {}

void QVColumnListHeader::Draw(CPainter& painter) {
    const PixelRect frame = GetPixelFrame();
    painter.FillRect(PixelRect{0, 0, frame.Width(), frame.Height()}, Appearance.GetBackgroundColor());
    std::string line = list_.GetHeaderText();
    line.resize(QVColumnList::LineWidth, ' ');
    painter.SetFont(CFont(CFont::FixedFamily, Appearance.GetFontStyleCode(), FontSizeSetting));
    painter.SetTextColor(CPainter::Black);
    painter.DrawText(3, painter.Ascent(), line.substr(static_cast<size_t>(list_.GetOffset()),
                                                      static_cast<size_t>(list_.GetVisibleColumns())));
}
