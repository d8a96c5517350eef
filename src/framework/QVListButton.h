#pragma once
#include "NListButton.h"
#include <string>
#include <vector>

// The program's drop-down choice list: the kit's list button on the character grid in the
// program's font, passing the window's navigation and shortcut keys on to the window.
class QVListButton : public NListButton {
public:
    // The closed field: one item of cell height + 4 pixels inside the native edges (3 above, 3 below).
    static constexpr int ItemMargin = 4;
    static constexpr int FieldEdges = 6;
    // The rectangle in pixels (usually from QVCharRect); the closed field stands 5 pixels higher.
    // The attributes are the kit's control attributes (NListButton).
    QVListButton(CView* parent, const CRect& rect, const std::vector<std::string>& items, int selection, long attributes = 0);
    void OnKey(int key, bool shift, bool control) override;
};
