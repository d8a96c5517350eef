#include "QVButtonNuovoDoc.h"

QVButtonNuovoDoc::QVButtonNuovoDoc(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Nuovo Doc", 7174, 8174}, Command) {}
