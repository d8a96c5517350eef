#pragma once
#include "print/PrintMessages.h"

// The catalogue messages of the print dialog, its conversions and the options dialog.
struct PrintWindowMessages : PrintMessages {
    enum : unsigned short {
        Bold = 10,
        Italic = 11,
        HoldFull = 13,
        HoldFullHint = 14,
        SavePrompt = 15,
        OptionsTitle = 20,
        AllPages = 21,
        PageRange = 22,
        FromPage = 23,
        ToPage = 24,
        Copies = 25,
        RangeReversed = 26,
        RangeReversedHint = 27,
        Pdf = 34,
        TextAttachment = 7604,
        PdfAttachment = 7610,
        ArchiveRow = 19342,  // entry number, description
        ArchiveNumberFailed = 54960,
        HoldFailed = 54961,     // file, reason
        ArchiveFailed = 54962,  // file, reason
        SaveFailed = 54963,     // file, reason
    };
};
