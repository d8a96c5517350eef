// Opening and closing a program window of 150 controls (fields, labels, check boxes, buttons), the
// time per window as a clerk meets it: construction, layout, first show and the close that
// destroys it.
#include "CApplication.h"
#include "LaunchOptions.h"
#include "QVButtonOk.h"
#include "QVCharPoint.h"
#include "QVCharRect.h"
#include "QVCheckBox.h"
#include "QVDateField.h"
#include "QVDisplayApplication.h"
#include "QVLabel.h"
#include "QVNumberField.h"
#include "QVTextField.h"
#include "QVWindow.h"
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {
class WideWindow : public QVWindow {
public:
    WideWindow() : QVWindow(QVCharRect(0, 0, 160, 50), "150 controlli", 0, ProgramWindowType, ProgramMenuBar) {
        int controls = 0;
        for (int i = 0; i < 30; ++i) {
            const float column = static_cast<float>((i % 3) * 52);
            const float row = static_cast<float>(2 + (i / 3) * 4);
            new QVLabel(this, QVCharPoint(column + 1, row), "Etichetta");
            auto* text = new QVTextField(this, QVCharPoint(column + 12, row), 12, "XXXXXXXXXXXX");
            text->SetId(++controls);
            auto* number = new QVNumberField(this, QVCharPoint(column + 26, row), 12, 12, 2);
            number->SetId(++controls);
            auto* date = new QVDateField(this, QVCharPoint(column + 12, row + 2), 10, true);
            date->SetId(++controls);
            auto* box = new QVCheckBox(this, QVCharRect(column + 26, row + 2, column + 40, row + 3), "Scelta", 0);
            box->SetId(10000 + i);
            controls += 2;
        }
        new QVButtonOk(this, QVCharRect(2, 46, 12, 48));
        SetLayoutInProgress(false);
    }
};

void OpenAndCloseWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto* window = new WideWindow;
        window->Show();
        CApplication::ProcessEvents();
        window->Close();
        CApplication::ProcessEvents();
    }
    state.SetLabel("150 controls");
}
BENCHMARK(OpenAndCloseWindow)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    CApplication app(argc, argv);
    ScreenFont = CFont(CFont::FixedFamily, CFont::NormalStyle, FontSizeSetting);
    QVDisplayApplication::MeasureCell(ScreenFont, CellWidth, CellHeight);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
