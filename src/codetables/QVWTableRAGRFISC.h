#pragma once
#include "CodeTableWindow.h"

// The fiscal groupings of articles with their unit of measure; a grouping named by an article is
// not deleted.
class QVWTableRAGRFISC : public CodeTableWindow {
public:
    QVWTableRAGRFISC();
    QVTextField* UnitField() const { return unit_; }

protected:
    void AddOwnControls() override;

private:
    QVTextField* unit_ = nullptr;
};
