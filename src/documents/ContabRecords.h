#pragma once
#include <string>

class QVObjDocumentEngine;

// The records of one document in the fixed-record accounting file "contab.txt" for an outside
// accounting program: a header, one record per counterpart, per VAT code and per instalment. The
// document's records are built whole and appended in one write under the file's lock, so that
// two users' records never interleave; amounts are rounded half away from zero to the field's
// decimals before they are written.
class ContabRecords {
public:
    explicit ContabRecords(QVObjDocumentEngine& engine);
    // The document's records, line ends included.
    std::string Build();

private:
    std::string Common(char kind) const;
    std::string Header() const;
    std::string Counterparts() const;
    std::string VatRecords() const;
    std::string Instalments() const;
    std::string Amounts(double amount, double foreign) const;
    std::string Currency() const;

    QVObjDocumentEngine& engine_;
    char customerSide_[2] = "D";
    char otherSide_[2] = "A";
    char register_[3] = "";
    char vatAccount_[11] = "";
};
