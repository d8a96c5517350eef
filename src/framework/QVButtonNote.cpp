#include "QVButtonNote.h"

QVButtonNote::QVButtonNote(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Note", 7035, 8035}, Command) {}
