#pragma once
#include "CodeTableWindow.h"

#include <vector>

// The size tables: one field per size of the company's size count, at most the table's twenty
// columns; a size is stored right-aligned in four characters.
class QVWTableTAGLIE : public CodeTableWindow {
public:
    static constexpr int MaxSizes = 20;
    explicit QVWTableTAGLIE(long sizes);

    int SizeCount() const { return static_cast<int>(sizeFields_.size()); }
    QVTextField* SizeField(int index) const { return sizeFields_[static_cast<size_t>(index)]; }
    // The stored form of a typed size: its first four characters without trailing blanks,
    // right-aligned in four.
    static std::string StoredSize(const std::string& typed);

protected:
    void AddOwnControls() override;
    void ShowOwnFields() override;
    bool StoreOwnFields() override;
    void ResetOwnFields() override { ShowOwnFields(); }

private:
    int sizes_;
    std::vector<QVTextField*> sizeFields_;
};
