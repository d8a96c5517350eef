#include "ReportPage.h"

std::vector<std::string> ReportPage::Texts() const {
    std::vector<std::string> texts;
    for (const PageItem& item : items)
        if (const auto* text = std::get_if<PageText>(&item)) texts.push_back(text->text);
    return texts;
}
