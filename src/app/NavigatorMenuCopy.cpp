#include "NavigatorMenuCopy.h"

#include "NavigatorPanel.h"

#include "db/MessageCatalogue.h"
#include "kit/CMenuBar.h"

#include <cstdio>
#include <string>
#include <utility>

namespace {

constexpr std::pair<long, int> TopLabels[] = {
    {20100, 1670}, {20200, 1671}, {20300, 1672}, {20400, 1673}, {20450, 1783}, {20500, 1674}, {20600, 1675},
    {20700, 1676}, {20710, 1677}, {20800, 1678}, {20850, 1679}, {20851, 1680}, {20870, 1681}, {20871, 2179},
    {20875, 1786}};

constexpr std::pair<long, int> CommandLabels[] = {
    {1017, 1771}, {1022, 1770}, {3002, 1772}, {3201, 1685}, {3202, 1686}, {3516, 1774}, {5026, 1687},
    {5027, 1688}, {5028, 1689}, {5029, 1690}, {5032, 1694}, {5033, 1692}, {5080, 1693}, {5101, 1697},
    {5103, 1698}, {5104, 1699}, {5130, 1683}, {5131, 1684}, {5145, 1695}, {5150, 2089}, {5151, 1696},
    {5159, 1773}, {5164, 1691}, {5292, 2080}, {5293, 2081}, {5294, 2086}, {5295, 2087}, {5296, 2082},
    {5298, 2085}, {5299, 2084}, {5302, 2097}};

template <size_t N>
const char* LabelOf(const std::pair<long, int> (&table)[N], long tag) {
    for (const auto& [each, message] : table)
        if (each == tag) return GetMessageText(static_cast<unsigned short>(message));
    return nullptr;
}

std::string FlagsText(uint32_t flags) {
    std::string text;
    for (int bit = 3; bit >= 0; --bit) text += (flags >> bit) & 1 ? '1' : '0';
    return text;
}

}  // namespace

void NavigatorMenuCopy::CopyMenuBarToNavigator(const CMenuBar& bar, const NavigatorPanel& panel) {
    for (const CSubmenu& menu : bar.Menus()) {
        long tag = menu.Tag();
        if (tag == 10000 || tag == 10001 || tag == 20000) continue;
        const char* label = LabelOf(TopLabels, tag);
        char cut[65];
        std::snprintf(cut, sizeof cut, "%.64s", label ? label : menu.Head().Title().c_str());
        panel.SetMenuItem(0, cut, cut, menu.Head().Key(), static_cast<int>(tag), "0001");
        CopySubmenuToNavigator(menu, 1, panel);
    }
}

void NavigatorMenuCopy::CopySubmenuToNavigator(const CSubmenu& submenu, int level, const NavigatorPanel& panel) {
    for (const CMenuItem& item : submenu.Items()) {
        if (item.IsSubmenu()) {
            const char* title = item.Title().c_str();
            panel.SetMenuItem(level, title, title, item.Key(), static_cast<int>(item.Tag()), "0001");
            if (const CSubmenu* child = submenu.Child(item.Tag())) CopySubmenuToNavigator(*child, level + 1, panel);
            continue;
        }
        std::string flags = FlagsText(item.Flags());
        if (item.IsSeparator()) {
            panel.SetMenuItem(level, "----------------------------------------", item.Title().c_str(), ' ', 0,
                              flags.c_str());
            continue;
        }
        const char* label = LabelOf(CommandLabels, item.Tag());
        panel.SetMenuItem(level, item.Title().c_str(), label ? label : item.Title().c_str(), item.Key(),
                          static_cast<int>(item.Tag()), flags.c_str());
    }
}
