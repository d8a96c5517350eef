#pragma once
#include <memory>
#include <string>

class QVObjTABRIAZ;

// The contact persons of one customer or supplier as the search of a fax-number or e-mail field
// lists them, on the application's connections and code settings.
class ContactLookup {
public:
    static std::unique_ptr<QVObjTABRIAZ> ForParty(const std::string& partyCode);
    // The lookup offers fax numbers, or e-mail addresses.
    static void Offer(QVObjTABRIAZ& contacts, bool email);
};
