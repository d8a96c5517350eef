#pragma once

class QVObjDocumentEngine;

// The header of kind "R" that carries a document numbered at posting under its protocol: the
// protocol identity, the source document as reference, the registration the posting wrote and a
// copy of the source's header data. An existing record of the protocol is updated (its number,
// FILE1 and e-invoice file number kept); otherwise one is inserted under a new document number,
// FILE1 from counter 90000 and, for a public-administration customer, the e-invoice flags and the
// file number from counter 90520. One transaction, the caller's or its own, every write and every
// counter looked at: false, with nothing written and the reason in the error box, on any failure.
class RegisteredInvoiceRecord {
public:
    explicit RegisteredInvoiceRecord(QVObjDocumentEngine& engine) : engine_(engine) {}
    bool Write();

private:
    void CopyFromSource(bool existing);
    void MarkVatOnlyCreditNote();
    bool Insert();
    bool Refuse(unsigned short message, const char* detail = "");

    QVObjDocumentEngine& engine_;
};
