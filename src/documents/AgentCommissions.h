#pragma once

class QVObjDocumentEngine;
class QVObjPROVAGEN;

// The commission rows of a document, one per commission key of the engine's summary (and per
// instalment when the document has several): the bases split by the instalments' share of the net
// to pay, the last instalment's row by difference so that the rows add up exactly, every amount
// negated for a credit note. All rows in one transaction, the caller's or its own; false, with no
// row written and the reason in the error box, when a number or a row cannot be written.
class AgentCommissions {
public:
    explicit AgentCommissions(QVObjDocumentEngine& engine);
    bool Record();

private:
    struct Bases {
        double gross, net, foreignGross, foreignNet;
    };
    struct Written {
        Bases bases{};
        double agentNet = 0, agentGross = 0, areaNet = 0, areaGross = 0;
        double agentForeignNet = 0, agentForeignGross = 0, areaForeignNet = 0, areaForeignGross = 0;
    };
    void SetHeader();
    bool WriteEntry(const char* key, const double (&amounts)[4]);
    bool WriteRow(const char* key, int instalment, const Bases& bases, const Written* total, Written& written);
    double Round(double value) const;
    double RoundForeign(double value) const;

    QVObjDocumentEngine& engine_;
    QVObjPROVAGEN& rows_;
    double sign_ = 1;
};
