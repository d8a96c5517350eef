#include "NScrollBar.h"
#include "EventDispatch.h"
#include "ViewEvents.h"
#include <QKeyEvent>
#include <QScrollBar>

namespace {
class ScrollWidget : public QScrollBar, public ViewLink {
public:
    explicit ScrollWidget(bool vertical) : QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal) {
        setFocusPolicy(Qt::TabFocus);
        setContextMenuPolicy(Qt::NoContextMenu);
        connect(this, &QAbstractSlider::actionTriggered, [this](int action) { Action(action); });
        connect(this, &QAbstractSlider::sliderReleased, [this] { Report(NScrollBar::Scroll::ThumbEnd, value()); });
    }

protected:
    bool event(QEvent* e) override {
        if (ViewEvents::KeyboardEvent(view, e)) {
            return true;
        }
        return QScrollBar::event(e);
    }

private:
    void Action(int action) {
        // The action's new position is in sliderPosition() before the value follows.
        const int to = sliderPosition();
        switch (action) {
        case SliderSingleStepSub: Report(NScrollBar::Scroll::LineUp, to); break;
        case SliderSingleStepAdd: Report(NScrollBar::Scroll::LineDown, to); break;
        case SliderPageStepSub: Report(NScrollBar::Scroll::PageUp, to); break;
        case SliderPageStepAdd: Report(NScrollBar::Scroll::PageDown, to); break;
        case SliderMove: Report(NScrollBar::Scroll::ThumbTrack, to); break;
        default: break;
        }
    }
    void Report(NScrollBar::Scroll kind, int position) {
        if (auto* bar = static_cast<NScrollBar*>(view)) {
            EventDispatch guard;
            setValue(position);
            bar->OnScroll(kind, position);
        }
    }
};

QScrollBar* Bar(QWidget* w) { return static_cast<QScrollBar*>(w); }
}  // namespace

NScrollBar::NScrollBar(CView* parent, const CRect& frame, bool vertical)
    : CView(parent, frame, new ScrollWidget(vertical)), vertical_(vertical) {}

void NScrollBar::SetRange(int minimum, int maximum) { Bar(Native())->setRange(minimum, maximum); }

int NScrollBar::GetMinimum() const { return Bar(Native())->minimum(); }

int NScrollBar::GetMaximum() const { return Bar(Native())->maximum(); }

void NScrollBar::SetPosition(int position) { Bar(Native())->setValue(position); }

int NScrollBar::GetPosition() const { return Bar(Native())->value(); }

void NScrollBar::SetPageSize(int size) { Bar(Native())->setPageStep(size); }

void NScrollBar::OnScroll(Scroll, int) {}
