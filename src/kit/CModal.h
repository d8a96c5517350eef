#pragma once
#include "CWindow.h"

class QEventLoop;

// A modal window: CDesktop::RunModal shows it and returns when it has closed; the kit destroys it.
class CModal : public CWindow {
public:
    CModal(CWindow* parent, const CRect& frame, const std::string& title, long attributes);
    ~CModal() override;
    void Close() override;

private:
    friend class CDesktop;
    QEventLoop* loop_ = nullptr;
    bool* closed_ = nullptr;
};
