#include "QVButtonBlocca.h"

QVButtonBlocca::QVButtonBlocca(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Blocca", 7043, 8043}, Command) {}
