#include "JournalEntryTitle.h"

#include "EntryText.h"
#include "db/MessageCatalogue.h"
#include "platform/PrintfFormat.h"

#include <cstdio>
#include <cstdlib>

namespace {

std::string Number(const std::string& text)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%7.0f ", std::atof(text.c_str()));
    return buffer;
}

} // namespace

std::string JournalEntryTitle::Build(const Keys& keys)
{
    bool opened = !EntryText::IsBlank(keys.openedEntryNumber);
    std::string title = GetMessageText(opened ? OpenedEntry : NewEntry);
    if (!EntryText::IsBlank(keys.causalCode))
        title += PrintfFormat::Format(GetMessageText(Causal), keys.causalCode.c_str());
    if (!EntryText::IsBlank(keys.vatRegisterCode))
        title += PrintfFormat::Format(GetMessageText(Register), keys.vatRegisterCode.c_str());
    if (opened)
        title += Number(keys.protocolNumber);
    if (!EntryText::IsBlank(keys.linkedVatRegisterCode))
        title += PrintfFormat::Format(GetMessageText(LinkedRegister), keys.linkedVatRegisterCode.c_str());
    if (opened && !EntryText::IsBlank(keys.linkedProtocolNumber))
        title += Number(keys.linkedProtocolNumber);
    if (!EntryText::IsBlank(keys.yearCode)) {
        char year[16];
        std::snprintf(year, sizeof year, "[%4.4s]", keys.yearCode.c_str());
        title += year;
    }
    if (opened && !EntryText::IsBlank(keys.settlementReference))
        title += PrintfFormat::Format(GetMessageText(SettlementReference), keys.settlementReference.c_str(),
                                      keys.openedEntryNumber.c_str());
    return title;
}
