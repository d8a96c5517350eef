#include "QVWLotRowGrid.h"
#include "CWindow.h"
#include "Key.h"

void QVWLotRowGrid::OnKey(int key, bool shift, bool control) {
    if (key == Key::Tab && GetCWindow()) {
        GetCWindow()->DoKey(key, shift, true);
        return;
    }
    QVColumnList::OnKey(key, shift, control);
}
