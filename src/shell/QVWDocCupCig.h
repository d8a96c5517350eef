#pragma once
#include "framework/QVModalWindow.h"

#include <string>

// The read-only box of one open item's details in the bank windows: bill and document, dates,
// amounts, instalment, causal, account, bank, additional description and, where the company uses
// them, the item's CIG and CUP. It shows what the caller passes; Ok closes it.
class QVWDocCupCig : public QVModalWindow {
public:
    static constexpr int OkCommand = 20001;

    struct Item {
        std::string billNumber;
        std::string documentNumber;
        std::string documentDate;  // YYYYMMDD, may be blank
        double invoiceAmount = 0;
        double amount = 0;
        std::string dueDate;
        int instalmentNumber = 0;  // one-based, as shown
        int instalmentCount = 0;
        std::string accountDescription;
        std::string causalCode;
        std::string causalDescription;
        std::string valueDate;
        std::string bankCode;
        std::string bankDescription;
        std::string additionalDescription;
        std::string settlementReference;
        std::string cig;
        std::string cup;
    };
    // How the company shows the item: euro amounts of a two-currency company, the CIG and CUP row.
    struct Display {
        bool euro = false;
        bool cupCig = false;
    };

    QVWDocCupCig(CWindow* parent, const Item& item, const Display& display);

    void DoCommand(int id, long argument) override;

    // The title for a settlement reference.
    static std::string TitleFor(const std::string& settlementReference);
    // A YYYYMMDD date as "DD/MM/YYYY", "  /  /    " when blank.
    static std::string ShownDate(const std::string& date);

private:
    void Value(float column, float row, const std::string& text);
};
