#pragma once
#include "QVTextField.h"

// The field for amounts and quantities: a fixed width with a fixed number of decimals. Unfocused it
// shows the number with thousands separators; focused, the plain number, and the first ordinary key
// replaces the old value. On leaving, a value too large for the width is refused (beep, the focus
// stays). ItalianNumberFormat exchanges the shown separators.
class QVNumberField : public QVTextField {
public:
    QVNumberField(CView* parent, const CPoint& origin, float widthInCells, int width, int decimals);

    double GetNumber() const;
    void SetNumber(double value);
    int GetWidth() const { return width_; }
    int GetDecimals() const { return decimals_; }
    // The largest value accepted on leaving (10^k, k = width - decimals - 1 with decimals).
    double Limit() const;

    int KeyFilter(int key, bool shift, bool control) override;
    void OnFocusGained() override;
    void OnFocusLost() override;
    void OnMouseDown(const CPoint& where, int button, bool shift, bool control) override;

protected:
    // Width and decimals change together with the mask (amount fields follow the currency).
    void SetFormat(int width, int decimals);

private:
    static std::string ExchangeSeparators(std::string text);
    // The shown text in international form (',' thousands, '.' decimals).
    std::string InternationalText() const;
    static std::string Plain(const std::string& text);
    std::string Formatted(double value, bool focusedForm) const;
    void PasteNumber();
    void CopyNumber();
    int width_;
    int decimals_;
    bool replaceOnType_ = false;
};
