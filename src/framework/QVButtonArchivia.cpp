#include "QVButtonArchivia.h"

QVButtonArchivia::QVButtonArchivia(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Archivia", 7089, 8089}, Command) {}
