#pragma once
// Stands in for the record class of the party addresses in the contact tests: a table of
// addresses set by the test, and the calls made to it.
#include "partners/PartyAddressLookup.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class AddressStandIn : public PartyAddressLookup {
public:
    struct Address {
        std::string name, province;
        bool active = true;
        std::string phonePrefix, phone, faxPrefix, fax;
    };
    // Addresses by "type|party code (key form)|address code".
    static std::map<std::string, Address>& Table() {
        static std::map<std::string, Address> table;
        return table;
    }
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
    // Installs the stand-in as the contact records' address lookup, with an empty table.
    static void Install() {
        Table().clear();
        Calls().clear();
        InstallFactory([](QVDbase*, QVDbase*, bool, int) -> std::unique_ptr<PartyAddressLookup> {
            return std::make_unique<AddressStandIn>();
        });
    }
    static void Uninstall() { InstallFactory(nullptr); }

    bool FindAddress(const char* type, const char* code, const char* address) override {
        std::string key = std::string(type) + "|" + code + "|" + address;
        Calls().push_back(key);
        auto found = Table().find(key);
        current_ = found == Table().end() ? Address{} : found->second;
        return found != Table().end();
    }
    const char* AddressName() const override { return current_.name.c_str(); }
    const char* AddressProvince() const override { return current_.province.c_str(); }
    bool AddressActive() const override { return current_.active; }
    const char* PhonePrefix() const override { return current_.phonePrefix.c_str(); }
    const char* Phone() const override { return current_.phone.c_str(); }
    const char* FaxPrefix() const override { return current_.faxPrefix.c_str(); }
    const char* Fax() const override { return current_.fax.c_str(); }
    void ClearAddress() override { current_ = Address{}; }

private:
    Address current_;
};
