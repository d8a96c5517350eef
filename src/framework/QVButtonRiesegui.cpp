#include "QVButtonRiesegui.h"

QVButtonRiesegui::QVButtonRiesegui(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Riesegui", 7092, 8092}, Command) {}
