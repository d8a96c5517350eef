#pragma once
#include "QVButton.h"

// The standard button "Copia Tutto" (command 20056).
class QVButtonCopiaTutto : public QVButton {
public:
    static constexpr int Command = 20056;
    QVButtonCopiaTutto(CView* parent, const CRect& rect);
};
