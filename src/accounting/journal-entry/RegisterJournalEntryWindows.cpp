#include "RegisterJournalEntryWindows.h"

#include "QVWJournalEntry.h"
#include "app/LauncherRegistry.h"

void RegisterJournalEntryWindows(LauncherRegistry& registry)
{
    // A new entry with the opening values of the caller's launcher row: causal, VAT register and
    // the two dates, in this order.
    registry.RegisterFactory("QVWJournalEntry", [](const std::vector<LauncherValue>& arguments) -> QVWindow* {
        JournalEntryOpening opening;
        std::string* texts[] = {&opening.causalCode, &opening.vatRegisterCode, &opening.accrualDate,
                                &opening.registrationDate};
        for (size_t i = 0; i < arguments.size() && i < 4; ++i)
            *texts[i] = arguments[i].text;
        return new QVWJournalEntry(opening);
    });
}
