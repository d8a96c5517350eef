#pragma once
#include "QVColumnList.h"

// A column list of lots in which Tab moves on to the window's next field.
class QVWLotRowGrid : public QVColumnList {
public:
    using QVColumnList::QVColumnList;
    void OnKey(int key, bool shift, bool control) override;
};
