#include "QVSendInfoRecord.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
// The characters from..from+count-1 of a text, blanks where the text is shorter.
std::string Part(const std::string& text, size_t from, size_t count) {
    std::string padded = text;
    if (padded.size() < from + count) padded.resize(from + count, ' ');
    return padded.substr(from, count);
}
}

QVSendInfoRecord::QVSendInfoRecord() {
    data_.fill(' ');
    data_[Length] = '\0';
}

QVSendInfoRecord QVSendInfoRecord::FromBuffer(const char* buffer) {
    QVSendInfoRecord record;
    std::memcpy(record.data_.data(), buffer, Length);
    record.data_[Length] = '\0';
    return record;
}

void QVSendInfoRecord::CopyTo(char* buffer) const { std::memcpy(buffer, data_.data(), Size); }

void QVSendInfoRecord::Put(int offset, int width, const char* format, const std::string& value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value.c_str());
    std::memcpy(data_.data() + offset, text, std::min<size_t>(std::strlen(text), static_cast<size_t>(width)));
}

void QVSendInfoRecord::PutDateAndTime(const std::string& date, const std::string& time) {
    Put(SendDateAt, 8, "%s", Part(date, 6, 2) + "/" + Part(date, 4, 2) + "/" + Part(date, 2, 2));
    Put(SendTimeAt, 4, "%s", Part(time, 0, 2) + Part(time, 3, 2));
}

// The columns the fax window and the print run's fax form share (all but the number and line 2).
void QVSendInfoRecord::PutCommonFaxColumns(const FaxFields& fields) {
    PutDateAndTime(fields.sendDate, fields.sendTime);
    for (int line = 0; line < 6; ++line) {
        if (line == 1) continue;
        Put(FirstLineAt + line * LineWidth, LineWidth, "%40.40s", fields.lines[line]);
    }
    PutChar(ConstantFlagsAt, 'S');
    PutChar(ConstantFlagsAt + 1, 'S');
    if (!fields.coverFile.empty()) Put(CoverFileAt, FileNameWidth, "%-12.12s", fields.coverFile);
    Put(SenderCodeAt, FileNameWidth, "%12.12s", fields.senderCode);
    Put(ReferenceAt, FileNameWidth, "%12.12s", fields.reference);
    PutChar(OptionAt, fields.option ? '1' : '0');
    PutChar(ListFileAt, 'N');
}

QVSendInfoRecord QVSendInfoRecord::ForFaxWindow(const FaxFields& fields) {
    QVSendInfoRecord record;
    record.Put(FaxNumberAt, 20, "%20.20s", fields.faxNumber);
    record.Put(FirstLineAt + LineWidth, LineWidth, "%40.40s", fields.lines[1]);
    record.PutCommonFaxColumns(fields);
    return record;
}

QVSendInfoRecord QVSendInfoRecord::ForPrintRun(const FaxFields& fields) {
    QVSendInfoRecord record;
    record.PutChar(OptionFlagsAt, fields.flagA ? 'S' : 'N');
    record.PutChar(OptionFlagsAt + 1, fields.flagB ? 'S' : 'N');
    record.PutCommonFaxColumns(fields);
    return record;
}

QVSendInfoRecord QVSendInfoRecord::ForMail(const MailFields& fields, const QVSendInfoRecord& caller) {
    QVSendInfoRecord record;
    record.Put(FirstLineAt, LineWidth, "%40.40s", fields.subject);
    record.PutChar(OptionFlagsAt, fields.flagA ? 'S' : 'N');
    record.PutChar(OptionFlagsAt + 1, fields.flagB ? 'S' : 'N');
    record.Put(MailSubjectLeftAt, LineWidth, "%-40.40s", fields.subject);
    if (!fields.layoutFile.empty()) {
        std::string name = fields.layoutFile.substr(0, FileNameWidth);
        std::fill_n(record.data_.begin() + CoverFileAt, FileNameWidth, '\0');
        std::memcpy(record.data_.data() + CoverFileAt, name.data(), name.size());
    }
    std::memcpy(record.data_.data() + SenderCodeAt, caller.data_.data() + SenderCodeAt, 8);
    std::memcpy(record.data_.data() + BaseNameAt, caller.data_.data() + BaseNameAt, 8);
    record.PutChar(OptionAt, fields.compressed ? 'S' : 'N');
    record.PutChar(ListFileAt, fields.listFileWritten ? 'S' : 'N');
    return record;
}
