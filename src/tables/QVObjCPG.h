#pragma once
#include "CodeTableRecord.h"

#include <memory>

class QVObjBOLLI;
class QVObjRPG;

// The payment terms (table CPG, common database) and the computation of a document's instalments:
// from the current term, its rows (QVObjRPG), a base date, the customer's or supplier's payment
// preferences and a total, up to 100 instalments each with its due date, amount, payment type and
// statement flag. The class also holds the texts that decode the term's codes, owns the stamp-duty
// scales for its owners and prints the terms with their rows.
class QVObjCPG : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10063;
    static constexpr int MaxInstalments = 100;
    static constexpr int BaseDateRules = 4;
    static constexpr int FirstInstalmentKinds = 8;
    static constexpr int PaymentTypes = 13;
    static constexpr int PaymentModes = 23;

    struct Instalment {
        char dueDate[9];        // YYYYMMDD
        double amount;
        char paymentType[3];    // the row's TIPOPAG
        char statementFlag[2];  // the row's ESTRACONTO
        double share;           // the row's PERC / 100
    };

    explicit QVObjCPG(QVDbase* connection);
    ~QVObjCPG() override;

    bool FormatBrowseLine(char* buffer, int key) override;
    // Print kinds 0 and 1: the term line, a blank line, one line per row and a closing blank line;
    // false while the term has further lines.
    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override;

    // The instalments of the current term, returning their count (0 when its rows cannot be read or
    // the base date is no valid YYYYMMDD date; the table then keeps what it held). The customer's
    // fixed day, skipped months and skip day are two-digit texts, blank or 0 when not set. Decimals
    // -1 take the company's decimals of currency or own amounts. A first-instalment switch of 0 or
    // more pays the first-instalment amount with the first instalment when the kind is 1 or 7.
    long ComputeInstalments(bool currency, double total, const char* firstDate, const char* secondDate,
                            const char* fixedDay, const char* skippedMonth1, const char* skippedMonth2,
                            const char* skipDay, long decimals, long firstInstalmentSwitch,
                            double firstInstalmentAmount, const char* firstInstalmentKind);
    // Half away from zero at the decimals given.
    static double RoundAmount(double value, long decimals);

    long GetInstalmentCount() const { return instalmentCount_; }
    const Instalment& GetInstalment(int index) const { return instalments_[index]; }
    double GetChargesTotal() const { return chargesTotal_; }

    // Decode texts: of a base-date rule (F, M, I, L), of a first-instalment kind ("0" to "7"), of a
    // payment type ("0" to "9", B, F, A) and of an electronic-invoice payment mode ("01" to "23");
    // empty for any other code.
    const char* BaseDateRuleText(const char* code) const;
    const char* FirstInstalmentText(const char* code) const;
    const char* PaymentTypeText(const char* code) const;
    const char* PaymentModeText(const char* code) const;
    // The payment-type code of entry i (0 to 12) and its text.
    const char* PaymentTypeCode(int index) const { return paymentTypes_[index].code; }
    const char* PaymentTypeTextAt(int index) const { return paymentTypes_[index].text; }

    // The fixed-point format of charges in the list ("%14.2f" in euro mode), the amount decimals and
    // the rounding adder (0.49 for 2 decimals) of the company, for the owners.
    const char* AmountFormat() const { return amountFormat_; }
    long GetAmountDecimals() const { return amountDecimals_; }
    double GetRoundingAdder() const { return roundingAdder_; }

    QVObjRPG* Rows() const { return rows_.get(); }
    QVObjBOLLI* StampDuty() const { return stampDuty_.get(); }

    char CODICE[5];
    char DESCRIZION[51];
    char INIZIOCAL[2];
    char TPRATA[2];
    char MESECOMM[2];
    double SCONTOVALU;
    char CODLINGUA[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char RATECOSTAN[2];
    char EXPORTED[2];
    char AMOD_INCAS[2];
    char APAESE_PAG[3];
    char VMOD_INCAS[2];
    char VPAESE_PAG[3];
    char GGCALENDAR[2];
    char AFINEMESE[2];
    char CONDPAGPA[3];

private:
    struct PaymentType {
        char code[10];
        char text[30];
    };
    // Due dates of the selected rows; returns the count.
    long ComputeDueDates(const char* baseDate, int fixedDay, int skippedMonth1, int skippedMonth2, int skipDay);
    void ComputeAmounts(bool currency, double total, long decimals, long firstInstalmentSwitch,
                        double firstInstalmentAmount, const char* firstInstalmentKind);
    void ClearInstalments();
    void LoadTexts();
    void SetUpReport();
    bool PrintTermLine(char* buffer);
    bool PrintRowLine(char* buffer);

    std::unique_ptr<QVObjRPG> rows_;
    std::unique_ptr<QVObjBOLLI> stampDuty_;
    Instalment instalments_[MaxInstalments];
    long instalmentCount_ = 0;
    double chargesTotal_ = 0;
    char baseDateRules_[BaseDateRules][20];
    char firstInstalmentTexts_[FirstInstalmentKinds][60];
    PaymentType paymentTypes_[PaymentTypes];
    char paymentModes_[PaymentModes][40];
    char amountFormat_[16];
    long amountDecimals_ = 0;
    double roundingAdder_ = 0;
    int printState_ = 0;
};
