#pragma once
#include "framework/QVWindow.h"

#include <string>

class QVButton;
class QVColumnList;

// The user reports the current user may run: a list of the reports whose level passes and whose
// layout exists (built once, when the window opens); Stampa or a double-click prints the chosen
// one, Disegna opens its layout when the report is modifiable. It never writes the table.
class QVWReportRun : public QVWindow {
public:
    static constexpr int ListId = 10000;
    static constexpr unsigned short SelectReport = 47311;
    static constexpr unsigned short NotModifiable = 47312;

    explicit QVWReportRun(const std::string& privilege);
    ~QVWReportRun() override;

    void DoCommand(int id, long argument) override;
    void ResetForm() override;

    QVColumnList* List() const { return list_; }

private:
    // The selected row; false (and the message shown) when none is selected.
    bool Selected(std::string& row);

    std::string titleText_;
    std::string privilege_;
    QVColumnList* list_ = nullptr;
    QVButton* cancella_ = nullptr;
};
