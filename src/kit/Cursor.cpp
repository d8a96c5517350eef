#include "Cursor.h"
#include "CWindow.h"
#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <memory>

namespace {
// The program-wide cursor in force (Busy or a metronome position), or Arrow when there is none.
int programWide = Cursor::Arrow;
std::unique_ptr<std::array<QCursor, 3>> metronome;

Qt::CursorShape ShapeOf(int code) { return code == Cursor::Text ? Qt::IBeamCursor : Qt::ArrowCursor; }

bool IsMetronome(int code) { return code >= Cursor::Metronome0 && code <= Cursor::Metronome2; }

// A 32-pixel metronome: a case narrowing to the top and an arm from its foot, leaning by `lean`
// pixels at its tip. The hot spot is the foot of the arm.
QCursor DrawMetronome(int lean) {
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(160, 110, 60));
    const QPointF body[] = {{9, 30}, {23, 30}, {19, 4}, {13, 4}};
    painter.drawPolygon(body, 4);
    painter.setPen(QPen(Qt::white, 2.5));
    painter.drawLine(QPointF(16, 27), QPointF(16 + lean, 3));
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(QPointF(16, 27), QPointF(16 + lean, 3));
    painter.end();
    return QCursor(image, 16, 27);
}

void UseProgramWide(const QCursor& cursor, int code) {
    if (programWide == Cursor::Arrow) {
        QApplication::setOverrideCursor(cursor);
    } else {
        QApplication::changeOverrideCursor(cursor);
    }
    programWide = code;
}
}  // namespace

void Cursor::Set(CView* view, int code) {
    if (code == Busy) {
        if (programWide != Busy) {
            UseProgramWide(QCursor(Qt::WaitCursor), Busy);
        }
        return;
    }
    if (IsMetronome(code)) {
        if (metronome) {
            UseProgramWide((*metronome)[code - Metronome0], code);
        }
        return;
    }
    ClearBusy();
    if (view) {
        QWidget* target = view->GetCWindow() ? view->GetCWindow()->Native() : view->Native();
        target->setCursor(ShapeOf(code));
    }
}

int Cursor::Get(const CView* view) {
    if (programWide != Arrow) {
        return programWide;
    }
    if (!view) {
        return Arrow;
    }
    const QWidget* target = view->GetCWindow() ? view->GetCWindow()->Native() : view->Native();
    return target->cursor().shape() == Qt::IBeamCursor ? Text : Arrow;
}

void Cursor::ClearBusy() {
    if (programWide != Arrow) {
        QApplication::restoreOverrideCursor();
        programWide = Arrow;
    }
}

void Cursor::LoadMetronome() {
    if (!metronome) {
        metronome = std::make_unique<std::array<QCursor, 3>>(
            std::array<QCursor, 3>{DrawMetronome(0), DrawMetronome(-9), DrawMetronome(9)});
    }
}

void Cursor::DestroyMetronome() {
    if (IsMetronome(programWide)) {
        ClearBusy();
    }
    metronome.reset();
}

bool Cursor::MetronomeLoaded() { return metronome != nullptr; }
