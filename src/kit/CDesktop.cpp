#include "CDesktop.h"
#include "CModal.h"
#include "EventDispatch.h"
#include "ModalScript.h"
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

CWindow* CDesktop::FrontWindow() { return order.empty() ? nullptr : order.back(); }

void CDesktop::Forget(CWindow* window) { order.erase(std::remove(order.begin(), order.end(), window), order.end()); }
