#pragma once
#include "QVRowList.h"
#include <array>
#include <cstdint>

class QVColumnListHeader;

// The program's list for tabular results: each row one preformatted line whose columns the window
// made by padding each field to its width, with an optional header line just above the rows, a
// colour and a bold mark per row, optional alternate-row shading and a selected row on cyan. Rows
// are drawn at most 315 characters wide.
//
// Colours and marks are kept for the first 4000 rows only: a colour or mark for a later row is
// refused (the call answers 0 and nothing is stored), and such rows draw black and normal.
class QVColumnList : public QVRowList {
public:
    static constexpr int LineWidth = 315;
    static constexpr int MaxStyledRows = 4000;
    static constexpr int MaxHeader = 399;

    QVColumnList(CView* parent, const CRect& rect, const std::vector<std::string>& rows, bool horizontalBar);

    short SetRowColor(int n, KColor color);
    KColor GetRowColor(int n) const;
    short SetRowMark(int n, unsigned char mark);
    unsigned char GetRowMark(int n) const;
    // The header line, drawn one row above the list (windows leave that row free); no redraw.
    void SetHeaderText(const std::string& text);
    const std::string& GetHeaderText() const { return header_; }
    void SetAlternateShading(short on);

    // Which mouse button made the last selection; the release clears both.
    short rightButtonClick = 0;
    short leftButtonClick = 0;
    short allRowsBold = 0;

    void OnMouseUp(const CPoint& where, int button, bool shift, bool control) override;
    void Show() override;
    void Hide() override;

protected:
    void RowsInserted(int position) override;
    void RowDeleted(int position) override;
    void RowsCleared() override;
    void Picked(int button) override;
    KColor RowBackground(int row) const override;
    KColor RowTextColor(int row) const override;
    bool RowBold(int row) const override;

private:
    static bool Styled(int n) { return n >= 0 && n < MaxStyledRows; }
    std::array<KColor, MaxStyledRows> colors_;
    std::array<unsigned char, MaxStyledRows> marks_{};
    std::string header_;
    QVColumnListHeader* headerView_ = nullptr;
    short shading_ = 0;
};
