#include "CApplication.h"
#include "EventDispatch.h"
#include <QApplication>
#include <clocale>
#include <vector>
#include <string>

namespace {
CApplication* instance = nullptr;
}

struct CApplication::Qt {
    int argc = 0;
    std::vector<std::string> args;
    std::vector<char*> argv;
    QApplication* app = nullptr;
};

CApplication::CApplication(int argc, char** argv) : qt_(new Qt) {
    for (int i = 0; i < argc; ++i) {
        qt_->args.emplace_back(argv[i]);
    }
    if (qt_->args.empty()) {
        qt_->args.emplace_back("telvo32");
    }
    for (auto& a : qt_->args) {
        qt_->argv.push_back(a.data());
    }
    qt_->argv.push_back(nullptr);
    qt_->argc = static_cast<int>(qt_->args.size());
    qt_->app = new QApplication(qt_->argc, qt_->argv.data());
    // Qt takes the locale from the environment; numbers in SQL text and files need the C form.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setQuitOnLastWindowClosed(false);
    instance = this;
}

CApplication::~CApplication() {
    if (instance == this) {
        instance = nullptr;
    }
    delete qt_->app;
    delete qt_;
}

CApplication* CApplication::Instance() { return instance; }

int CApplication::Run() { return QApplication::exec(); }

void CApplication::Quit(int code) { QApplication::exit(code); }

void CApplication::ProcessEvents() {
    EventDispatch::NestedLoop nested;
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
