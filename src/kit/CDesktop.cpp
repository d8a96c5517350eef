#include "CDesktop.h"
#include "CModal.h"
#include "EventDispatch.h"
#include "ModalScript.h"
#include "ViewEvents.h"
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace {
std::vector<CWindow*> order;
}

void CDesktop::RunModal(CModal* modal) {
    EventDispatch::ModalLevel level;
    bool closed = false;
    QEventLoop loop;
    modal->closed_ = &closed;
    modal->loop_ = &loop;
    modal->Native()->setWindowModality(Qt::ApplicationModal);
    modal->Show();
    if (ModalScript::IsActive()) {
        QTimer::singleShot(0, &loop, [modal, &closed] { ModalScript::Play(*modal, closed); });
    }
    if (!closed) {
        loop.exec();
    }
    if (!closed) {
        modal->closed_ = nullptr;
        modal->loop_ = nullptr;
    }
}

void CDesktop::BringToFront(CWindow* window) {
    Forget(window);
    order.push_back(window);
    window->Native()->raise();
    window->Native()->activateWindow();
}

int CDesktop::ArrangeMinimized(CWindow* parent) {
    if (!parent) {
        return 0;
    }
    const CRect area = parent->GetFrame();
    float x = area.left;
    float bottom = area.bottom;
    float rowHeight = 0;
    int placed = 0;
    // The windows over the parent are its native children that are windows themselves, in the
    // order they were made.
    for (QObject* child : parent->Native()->children()) {
        auto* link = dynamic_cast<ViewLink*>(child);
        auto* window = link ? dynamic_cast<CWindow*>(link->view) : nullptr;
        if (!window || !window->Native()->isWindow() || !window->IsMinimized()) {
            continue;
        }
        const CRect frame = window->GetFrame();
        if (x > area.left && x + frame.Width() > area.right) {
            x = area.left;
            bottom -= rowHeight;
            rowHeight = 0;
        }
        window->SetFrame(CRect(x, bottom - frame.Height(), x + frame.Width(), bottom));
        x += frame.Width();
        rowHeight = std::max(rowHeight, frame.Height());
        ++placed;
    }
    return placed;
}

CWindow* CDesktop::FrontWindow() { return order.empty() ? nullptr : order.back(); }

void CDesktop::Forget(CWindow* window) { order.erase(std::remove(order.begin(), order.end(), window), order.end()); }
