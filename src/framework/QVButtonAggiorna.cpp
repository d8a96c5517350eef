#include "QVButtonAggiorna.h"

QVButtonAggiorna::QVButtonAggiorna(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Aggiorna", 7072, 8072}, Command) {}
