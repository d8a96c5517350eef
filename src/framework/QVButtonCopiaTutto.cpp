#include "QVButtonCopiaTutto.h"

QVButtonCopiaTutto::QVButtonCopiaTutto(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Copia Tutto", 7044, 8044}, Command) {}
