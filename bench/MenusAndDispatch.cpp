// The menu bar of a user with every right and option, built from the menus' descriptions; and a
// command through the dispatcher (rights, gates, budget, launcher with its arguments and extra
// commands) to a registered window, against building that window directly.
#include "CApplication.h"
#include "LaunchOptions.h"
#include "QVButtonOk.h"
#include "QVCharPoint.h"
#include "QVCharRect.h"
#include "QVDisplayApplication.h"
#include "QVLabel.h"
#include "QVTextField.h"
#include "QVWindow.h"
#include "app/CommandDispatcher.h"
#include "app/CommandRights.h"
#include "app/LauncherRegistry.h"
#include "app/ModuleMenuBar.h"
#include "app/ProgramLauncherTable.h"
#include "app/MenuFacts.h"
#include "db/MessageCatalogue.h"
#include "kit/CMenuBar.h"
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

class EveryRight : public MenuFacts {
public:
    bool HasRight(int) const override { return true; }
    bool Option(long) const override { return true; }
    double OptionNumber(long) const override { return 3; }
    std::string OptionText(long) const override { return "X"; }
    bool ApplicationOption(long) const override { return true; }
    bool Switch(const std::string&) const override { return true; }
};

// A program window of twenty fields, as a small code table has.
class SmallWindow : public QVWindow {
public:
    SmallWindow() : QVWindow(QVCharRect(0, 0, 80, 25), "Finestra", 0, ProgramWindowType, ProgramMenuBar) {
        for (int i = 0; i < 20; ++i) {
            const float row = static_cast<float>(1 + i);
            new QVLabel(this, QVCharPoint(1, row), "Etichetta");
            auto* text = new QVTextField(this, QVCharPoint(14, row), 20, "XXXXXXXXXXXXXXXXXXXX");
            text->SetId(i + 1);
        }
        new QVButtonOk(this, QVCharRect(60, 22, 70, 24));
        SetLayoutInProgress(false);
    }
};

void WholeBarWithEveryRight(benchmark::State& state) {
    EveryRight facts;
    for (auto _ : state) {
        CMenuBar bar;
        bar.Append(CSubmenu("File", 10000));
        bar.Append(CSubmenu("Esercizi", 20000));
        bar.Append(CSubmenu("?", 10001));
        ModuleMenuBar::Add(bar, facts, [](long command) { return command % 2 == 0; });
        benchmark::DoNotOptimize(bar.Menus().data());
    }
}
BENCHMARK(WholeBarWithEveryRight)->Unit(benchmark::kMicrosecond);

void OpenAndClose(QVWindow* window) {
    window->Show();
    CApplication::ProcessEvents();
    window->Close();
    CApplication::ProcessEvents();
}

void WindowBuiltDirectly(benchmark::State& state) {
    for (auto _ : state) OpenAndClose(new SmallWindow);
}
BENCHMARK(WindowBuiltDirectly)->Unit(benchmark::kMillisecond);

// Command 5022 (customers and suppliers): a row with thirty arguments and many extra commands.
void WindowThroughTheDispatcher(benchmark::State& state) {
    EveryRight facts;
    LauncherRegistry registry(ProgramLauncherRows());
    QVWindow* opened = nullptr;
    registry.RegisterFactory("QVWCustomerMaster", [&opened](const std::vector<LauncherValue>&) {
        opened = new SmallWindow;
        return opened;
    });
    CommandDispatcher::Hooks hooks;
    hooks.openWindows = [] { return OpenWindowCount; };
    CommandDispatcher dispatcher(registry, CommandRights::Program(), facts, hooks);
    for (auto _ : state) {
        dispatcher.Run(5022);
        OpenAndClose(opened);
    }
}
BENCHMARK(WindowThroughTheDispatcher)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    CApplication app(argc, argv);
    ScreenFont = CFont(CFont::FixedFamily, CFont::NormalStyle, FontSizeSetting);
    QVDisplayApplication::MeasureCell(ScreenFont, CellWidth, CellHeight);
    // The titles come from the catalogue beside the program, as they do in the program.
    OpenMessageCatalogue();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
