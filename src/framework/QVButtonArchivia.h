#pragma once
#include "QVButton.h"

// The standard button "Archivia" (command 20076).
class QVButtonArchivia : public QVButton {
public:
    static constexpr int Command = 20076;
    QVButtonArchivia(CView* parent, const CRect& rect);
};
