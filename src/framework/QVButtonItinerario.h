#pragma once
#include "QVButton.h"

// The standard button "Itinerario" (command 20082).
class QVButtonItinerario : public QVButton {
public:
    static constexpr int Command = 20082;
    QVButtonItinerario(CView* parent, const CRect& rect);
};
