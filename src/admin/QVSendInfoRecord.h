#pragma once
#include <array>
#include <string>

// The sending data of one printed text for the outside fax and e-mail tools: 372 characters in
// fixed columns and a NUL. A record starts blank; each of the three writers (the fax window, the
// fax data that a document print run takes, the e-mail window) sets its own columns and leaves the
// others blank. Readers take every column by its offset and width.
class QVSendInfoRecord {
public:
    static constexpr int Length = 372;
    static constexpr int Size = Length + 1;

    // Column offsets and widths.
    enum Offset {
        FaxNumberAt = 31, SendDateAt = 51, SendTimeAt = 59, FirstLineAt = 63, OptionFlagsAt = 103,
        MailSubjectLeftAt = 143, ConstantFlagsAt = 303, CoverFileAt = 305, SenderCodeAt = 317, ReferenceAt = 334,
        OptionAt = 358, BaseNameAt = 359, ListFileAt = 371
    };
    static constexpr int LineWidth = 40;
    static constexpr int FileNameWidth = 12;

    // What the fax window and the print run's fax form take from their fields. Dates are YYYYMMDD,
    // times "HH:MM", as the fields give them; blank fields give blank columns.
    struct FaxFields {
        std::string faxNumber;
        std::string sendDate;
        std::string sendTime;
        std::array<std::string, 6> lines;
        std::string coverFile;  // empty: no cover chosen
        std::string senderCode;
        std::string reference;
        bool option = false;
        // The print run's form: two option flags in place of line 2 and no fax number.
        bool flagA = false;
        bool flagB = false;
    };
    struct MailFields {
        std::string subject;
        bool flagA = false;
        bool flagB = false;
        std::string layoutFile;  // empty: none chosen
        bool compressed = false;
        bool listFileWritten = false;
    };

    QVSendInfoRecord();
    // The record of the caller's buffer (Size bytes).
    static QVSendInfoRecord FromBuffer(const char* buffer);

    static QVSendInfoRecord ForFaxWindow(const FaxFields& fields);
    static QVSendInfoRecord ForPrintRun(const FaxFields& fields);
    // The e-mail window's record; the second document name (8 characters at 317) and the document
    // base name (8 at 359) are kept from the caller's record.
    static QVSendInfoRecord ForMail(const MailFields& fields, const QVSendInfoRecord& caller);

    const char* Data() const { return data_.data(); }
    // The record into the caller's buffer (Size bytes).
    void CopyTo(char* buffer) const;
    std::string Column(int offset, int width) const { return std::string(data_.data() + offset, width); }

private:
    // Writes a formatted text at the offset, cut to the width (the formats carry the width).
    void Put(int offset, int width, const char* format, const std::string& value);
    void PutChar(int offset, char value) { data_[offset] = value; }
    void PutDateAndTime(const std::string& date, const std::string& time);
    void PutCommonFaxColumns(const FaxFields& fields);

    std::array<char, Size> data_;
};
