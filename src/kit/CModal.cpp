#include "CModal.h"
#include <QEventLoop>

CModal::CModal(CWindow* parent, const CRect& frame, const std::string& title, long attributes)
    : CWindow(DialogTag{}, parent, frame, title, attributes) {}

CModal::~CModal() {
    if (closed_) {
        *closed_ = true;
    }
    if (loop_) {
        loop_->quit();
    }
}

void CModal::Close() {
    if (closed_) {
        *closed_ = true;
    }
    if (loop_) {
        loop_->quit();
    }
    RequestClose();
}
