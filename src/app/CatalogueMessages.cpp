#include "CatalogueMessages.h"

#include "MessageFunctions.h"
#include "db/MessageCatalogue.h"

#include <string>

void CatalogueMessages::Show(CView* over, const std::vector<unsigned short>& messages) {
    if (messages.empty()) return;
    std::string lines[3];
    for (size_t k = 0; k < messages.size() && k < 3; ++k) {
        const char* text = GetMessageText(messages[k]);
        lines[k] = text ? text : "";
    }
    ShowMessage(over, lines[0].c_str(), messages.size() > 1 ? lines[1].c_str() : nullptr,
                messages.size() > 2 ? lines[2].c_str() : nullptr);
}
