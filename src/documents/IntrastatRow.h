#pragma once
#include <memory>

class QVObjDocumentEngine;
class QVObjCAUTRASP;
class QVObjMODSPEDI;
class QVObjTABPORTI;
class QVObjINDSPED;
class QVObjCPG;

// The Intrastat row of the engine's current document row: periods, amounts in both currencies,
// supplementary units, the transport, shipping, delivery and country codes, credit notes and
// service rectifications. The number is drawn and the row appended in one transaction, the
// caller's or its own; Write answers true when no row is due, false (nothing written, the reason
// in the error box) when the number or the row cannot be written.
class IntrastatRow {
public:
    explicit IntrastatRow(QVObjDocumentEngine& engine);
    ~IntrastatRow();
    bool Write();

private:
    // The period of a date for the period type (the year, the month or the quarter).
    static void Period(const char* date, const char* type, char* period, size_t size);
    bool FillServiceRectification(bool earlierPeriod);
    void FillAmounts(bool foreignRow);
    void FillCodes();

    QVObjDocumentEngine& engine_;
    std::unique_ptr<QVObjCAUTRASP> transportCausals_;
    std::unique_ptr<QVObjMODSPEDI> shippingModes_;
    std::unique_ptr<QVObjTABPORTI> deliveryTerms_;
    std::unique_ptr<QVObjINDSPED> addresses_;
    std::unique_ptr<QVObjCPG> paymentTerms_;
};
