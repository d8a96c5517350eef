#pragma once
#include "framework/QVWindow.h"

#include <array>
#include <string>

class CWindow;
class QVFixedLabel;
class QVObjMOVCOCreditLimit;
class QVTextField;

// The read-only panel of one customer's or supplier's credit: the limit, the components of the
// exposure that the company counts, their total and the credit left. The figures are those of the
// moment it opens; the calculator is the caller's.
class QVWCreditExposurePanel : public QVWindow {
public:
    static constexpr int OkCommand = 20001;
    // The rows of the figures, top to bottom.
    enum Row { LimitRow, OrderedRow, ShippedRow, OpenItemsRow, BalanceRow, TotalRow, RowCount };

    struct Switches {
        bool ordered = false;
        bool shipped = false;
        bool openItems = false;
        bool balance = false;
    };

    // euroYear: in dual-currency mode the year is kept in euro, so the national amounts are shown.
    QVWCreditExposurePanel(CWindow* parent, const std::string& accountKind, const std::string& accountCode,
                           const std::string& name, QVObjMOVCOCreditLimit& calculator, const Switches& switches,
                           bool euroYear);

    // OK closes the panel; nothing else is handled.
    void DoCommand(int id, long argument) override;
    void ResetForm() override {}

    // The text shown on a row, empty when the row is not shown; the residual line.
    bool IsRowShown(Row row) const { return values_[row] != nullptr; }
    std::string RowText(Row row) const;
    std::string ResidualText() const;

private:
    void BuildRows(bool supplier, const Switches& switches);
    std::string Figure(double amount) const;

    bool national_;
    std::array<QVFixedLabel*, RowCount> values_{};
    QVTextField* residual_ = nullptr;
};
