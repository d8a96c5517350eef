#pragma once
#include <string>

class QVWCustomerMailings;

// The window that opens the document-recipients window for the partner it shows (the customer and
// supplier master): it names the partner and how its documents go, and learns when the window it
// opened is gone, so that it may open another.
class CustomerMailingsOwner {
public:
    virtual ~CustomerMailingsOwner() = default;
    // The partner code as the owner shows it.
    virtual std::string MailingsPartyCode() const = 0;
    // The partner's documents go by e-mail (else by fax).
    virtual bool MailingsByMail() const = 0;
    // The recipients window it opened is being destroyed.
    virtual void MailingsWindowClosed(QVWCustomerMailings* window) = 0;
};
