#include "EntryText.h"

#include "db/MessageCatalogue.h"

bool EntryText::IsBlank(const std::string& text)
{
    return text.find_first_not_of(' ') == std::string::npos;
}

std::string EntryText::TrimRight(const std::string& text)
{
    size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string EntryText::Message(int number)
{
    return number != 0 ? GetMessageText(static_cast<unsigned short>(number)) : std::string();
}
