#pragma once
#include "framework/QVWindow.h"

#include <array>
#include <string>

class QVListBox;

// The list of the suite's functional modules; choosing one opens the help page that describes it.
class QVWModuleInfo : public QVWindow {
public:
    static constexpr int ListId = 10001;
    static constexpr int FineCommand = 20006;
    static constexpr int RowCount = 21;
    static constexpr int PageSlots = 25;
    static constexpr int PageWidth = 31;

    explicit QVWModuleInfo(CWindow* parent);

    void DoCommand(int id, long argument) override;
    void ResetForm() override;

    QVListBox& List() const { return *list_; }
    // The help page of a row ("page.html" or "page.html#anchor"), empty for a slot without a row.
    std::string PageOf(int row) const;
    // What the desktop is asked to open for a help page: the page in the help folder beside the
    // program, its anchor passed on unchanged.
    static std::string HelpTarget(const std::string& page);

private:
    std::string title_;
    QVListBox* list_ = nullptr;
    std::array<std::array<char, PageWidth + 1>, PageSlots> pages_{};
};
