#include "StandardText.h"

#include "db/MessageCatalogue.h"
#include "framework/QVDisplayApplication.h"

std::string StandardText(int number) {
    const std::string& loaded = StandardTexts[number - 3];
    return loaded.empty() ? GetMessageText(static_cast<unsigned short>(number)) : loaded;
}
