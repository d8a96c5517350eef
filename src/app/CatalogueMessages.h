#pragma once
#include <vector>

class CView;

// Messages of the catalogue, by number, shown in one box over a window: one line each, at most three.
class CatalogueMessages {
public:
    static void Show(CView* over, const std::vector<unsigned short>& messages);
};
