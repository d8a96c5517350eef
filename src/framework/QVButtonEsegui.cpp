#include "QVButtonEsegui.h"

QVButtonEsegui::QVButtonEsegui(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Esegui", 7042, 8042}, Command) {}
