#pragma once
#include "JournalEntryOptions.h"

#include <string>

class CView;
class QVButton;
class QVDateField;
class QVLabel;
class QVListButton;
class QVTextField;
class QVWindow;

// The documents page of the journal entry window: the office buttons of the entry and of its
// customer or supplier, the contact buttons, the integration type of a self-invoice, the exchange
// system's identifier and the group of the referenced invoice, with their initial states. The
// documents logic gives them their behaviour.
class DocumentsPage {
public:
    static constexpr int Page = 4;
    static constexpr int IntegrationTypeListId = 15015;
    static constexpr int SdiIdId = 999;
    static constexpr int ReferencedDateId = 1111;
    static constexpr int ReferencedRegisterId = 34;

    struct Parts {
        QVWindow& window;
        JournalEntryOptions options;
        // The causal's numbering type is an invoice's ('F').
        bool invoiceNumbering;
        bool openedEntry;
        std::string vatRegisterCode;
    };

    explicit DocumentsPage(const Parts& parts);
    void Build();

    QVLabel* PartnerDocumentsLabel() const { return partnerDocuments_; }
    QVListButton* IntegrationTypeList() const { return integrationType_; }
    QVTextField* ReferencedRegisterField() const { return referencedRegister_; }
    QVButton* LinkInvoiceButton() const { return link_; }
    QVButton* UnlinkInvoiceButton() const { return unlink_; }
    QVButton* EntryWordPadButton() const { return entryWordPad_; }
    QVButton* PartnerPhoneButton() const { return partnerPhone_; }

private:
    void Place(CView* control);
    // An office button: enabled when its switch is exactly 1.
    QVButton* Office(QVButton* button, int id, unsigned char flag);

    Parts parts_;
    QVLabel* partnerDocuments_ = nullptr;
    QVListButton* integrationType_ = nullptr;
    QVTextField* referencedRegister_ = nullptr;
    QVButton* link_ = nullptr;
    QVButton* unlink_ = nullptr;
    QVButton* entryWordPad_ = nullptr;
    QVButton* partnerPhone_ = nullptr;
};
