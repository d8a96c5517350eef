#include "QVButtonItinerario.h"

QVButtonItinerario::QVButtonItinerario(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Itinerario", 7111, 8111}, Command) {}
