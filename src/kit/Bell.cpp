#include "Bell.h"
#include <QApplication>

namespace {
int rings = 0;
}

void Bell::Ring() {
    ++rings;
    QApplication::beep();
}

int Bell::Count() { return rings; }

void Bell::ResetCount() { rings = 0; }
