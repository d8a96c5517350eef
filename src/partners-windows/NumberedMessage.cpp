#include "NumberedMessage.h"

#include "db/MessageCatalogue.h"
#include "framework/MessageFunctions.h"

#include <string>

void ShowNumberedMessage(CView* view, int first, int second, int third) {
    std::string lines[3];
    const int numbers[3] = {first, second, third};
    for (int i = 0; i < 3; ++i)
        if (numbers[i] != 0) lines[i] = GetMessageText(static_cast<unsigned short>(numbers[i]));
    ShowMessage(view, lines[0].c_str(), lines[1].c_str(), lines[2].c_str());
}
