#pragma once
#include <string>

class QVObjCOMLQIVA;

// The telematic file of the periodic VAT settlement communication: the supply's header, the title
// page from the declarant's data of the record and one module per row of the record's selection.
// The document is one run of text without line breaks, in UTF-8; the record's texts are converted
// for XML, so a hostile value can never open or close an element.
class SettlementCommunicationXml {
public:
    explicit SettlementCommunicationXml(QVObjCOMLQIVA& record) : record_(record) {}

    // The header and the title page up to the opening of the accounting data.
    void WriteOpening(long communicationNumber);
    // One module from the record's current row; the modules are numbered from 1 per document.
    void WriteModule();
    void WriteClosing();
    const std::string& Text() const { return text_; }

    // "%16.2f" with ',' for '.', without the leading blanks: 1234.5 gives "1234,50".
    static std::string Amount(double value);

private:
    bool From2018() const;
    void Open(const char* tag);
    void Close(const char* tag);
    // The element with the value converted for XML; nothing for a blank value.
    void Element(const char* tag, const std::string& value);
    void AmountElement(const char* tag, double value, bool written);
    // The text without any space.
    static std::string Compact(const char* text);

    QVObjCOMLQIVA& record_;
    std::string text_;
    int moduleNumber_ = 0;
};
