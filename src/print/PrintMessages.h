#pragma once
#include "db/MessageCatalogue.h"
#include "platform/PrintfFormat.h"
#include <string>

// The catalogue messages of printing. Texts used as formats go through PrintfFormat, so that a
// catalogue text with other conversions is shown as it stands and never reads a missing argument.
struct PrintMessages {
    enum : unsigned short {
        PageHeading = 19,        // page, company code, year, heading 1
        PageHeadingKept = 38,    // page, the kept heading line from its eleventh character
        MailBody = 7605,
        FormSyntax = 54830,
        FormPen = 54831,
        FormFill = 54832,
        FormFont = 54833,
        OpenWriteError = 54834,
        OpenReadError = 54835,
        PrintCancelledTitle = 54836,
        NoDataCancelled = 54837,
        DocumentWithoutRows = 54838,
        SendPdfFailed = 54839,
        DocumentPrintFailed = 54840,
        ListPrintFailed = 54841,
        PrintCancelled = 54842,
        PrintLibraryError = 54843,
        DefaultReportTitle = 54844,
        FaxNumberFailed = 54845,
        FaxFileExists = 54846,
        PageRefused = 54847,
        FaxFileFailed = 54848,
    };

    static std::string Text(unsigned short number) {
        const char* text = GetMessageText(number);
        return text ? text : "";
    }
    template <typename... Args>
    static std::string Format(unsigned short number, const Args&... args) {
        const std::string format = Text(number);
        return PrintfFormat::Format(format.c_str(), args...);
    }
};
