#pragma once

class XmlHandle;

// The header of a received PEPPOL order (UBL Order of the order-only profile): order identifier,
// issue date, tender and project codes, validity, delivery party, address and period. Read only;
// the status code tells the caller which step of the reading was reached last (negative: the step
// that failed).
//
// Texts are program text (Windows-1252) of at most the widths below, trimmed at both ends, with
// each single quote turned into a backquote; dates are eight characters YYYYMMDD, eight blanks
// when missing.
class QVPeppolOrder {
public:
    static constexpr const char* CustomizationId = "urn:fdc:peppol.eu:poacc:trns:order:3";
    static constexpr const char* ProfileId = "urn:fdc:peppol.eu:poacc:bis:order_only:3";

    QVPeppolOrder() { Clear(); }
    ~QVPeppolOrder() = default;

    // Clears the fields, then keeps the file name (blanks removed at both ends) and the document
    // number for the caller.
    void Init(const char* fileName, const char* documentNumber);
    // Texts empty, dates eight blanks, status -1; the document number and file name stay.
    void Clear();
    // Loads the file and reads the header. True when the file is a PEPPOL order of the order-only
    // profile; the fields are filled as far as the file allows either way.
    bool Read();

    const char* FileName() const { return fileName; }

    char documentNumber[16] = "";
    char fileName[256] = "";
    int status = -1;
    char tenderCode[15] = "";      // CIG
    char projectCode[16] = "";     // CUP
    char orderId[21] = "";
    char issueDate[9] = "";
    char validityEndDate[9] = "";
    char deliveryFrom[9] = "";
    char deliveryTo[9] = "";
    char deliveryName[51] = "";
    char deliveryStreet[41] = "";
    char deliveryStreet2[41] = "";
    char deliveryCity[51] = "";
    char deliveryPostalZone[6] = "";
    char deliverySubentity[5] = "";

    // Reads the text of the first child element name of parent, cut to width characters, into out
    // (width + 1 bytes). False and out unchanged when there is no such element.
    static bool ReadText(const XmlHandle& parent, const char* name, char* out, int width);
    // Reads a date written YYYY-MM-DD into out (9 bytes) as YYYYMMDD. False and out unchanged when
    // there is no such element.
    static bool ReadDate(const XmlHandle& parent, const char* name, char* out);

private:
    bool ReadIdentification(const XmlHandle& order);
    void ReadReferences(const XmlHandle& order);
    void ReadDelivery(const XmlHandle& order);
};
