#pragma once
#include "ConfigOptions.h"

#include <array>
#include <string>

class QVCurrency;
class QVDbase;
class QVObjDIRITTI;

// The application-wide values that windows read: the two connections, the signed-in user, the
// company and year in use, the date of the day, the company and application options, the user's
// rights, the office-program switches and the currency object. Start-up fills them; tests set
// them directly. Nothing here connects, disconnects or owns a connection.
class ApplicationState {
public:
    static ApplicationState& Current();

    // The connection that holds the tables shared by all companies; also handed to the record
    // classes (CommonConnection of the database layer).
    void SetCommonConnection(QVDbase* connection);
    QVDbase* CommonConnection() const { return common_; }
    // The connection of the company's own tables; the common one when no company connection is set.
    void SetCompanyConnection(QVDbase* connection) { company_ = connection; }
    QVDbase* CompanyConnection() const { return company_ ? company_ : common_; }

    // The signed-in user's code, at most 8 characters; also the audit code of the record classes.
    void SetUserCode(const std::string& code);
    const std::string& UserCode() const { return user_; }
    void SetCompanyCode(const std::string& code) { companyCode_ = code; }
    const std::string& CompanyCode() const { return companyCode_; }
    void SetCompanyName(const std::string& name) { companyName_ = name; }
    const std::string& CompanyName() const { return companyName_; }
    // The connect texts of the two databases, and the company's electronic-invoice folder and
    // transmitter (country and code), as the sign-in took them from the company's row.
    struct CompanyLink {
        std::string commonConnect;
        std::string companyConnect;
        std::string invoiceFolder;
        std::string senderCountry;
        std::string senderCode;
    };
    CompanyLink& Link() { return link_; }
    const CompanyLink& Link() const { return link_; }
    void SetYear(int year) { year_ = year; }
    int Year() const { return year_; }

    // The date of the day as YYYYMMDD, taken once (TakeToday reads the local clock).
    void SetToday(const std::string& date) { today_ = date.substr(0, 8); }
    void TakeToday();
    const std::string& Today() const { return today_; }

    ConfigOptions& CompanyOptions() { return companyOptions_; }
    ConfigOptions& ApplicationOptions() { return applicationOptions_; }

    // The signed-in user's rights; without a rights row no right is held.
    void SetRights(const QVObjDIRITTI* rights) { rights_ = rights; }
    bool HasRight(int right) const;
    // The rights record itself (its report privilege and agent code); null without one.
    const QVObjDIRITTI* Rights() const { return rights_; }

    // The application's currency object.
    QVCurrency& Currency() const;

    // The help context the launcher hands over before it builds a window.
    void SetHelpContext(int context) { helpContext_ = context; }
    int HelpContext() const { return helpContext_; }

    // The office programs whose documents the windows' office buttons open; the Scan and Viewer
    // buttons share the scanner's switch. Start-up sets the switches from the company's office
    // settings and the user's rights; every switch is off until then.
    enum class OfficeProgram { WordPad, Paint, Word, Excel, Scanner, Sounds, Count };
    void SetOfficeSwitch(OfficeProgram program, bool on) { office_[static_cast<size_t>(program)] = on; }
    bool OfficeSwitch(OfficeProgram program) const { return office_[static_cast<size_t>(program)]; }

    // Whether a new bank account's file header option (IBIR_MD_SN) starts on: a company setting.
    void SetNewBankIbHeader(bool on) { newBankIbHeader_ = on; }
    bool NewBankIbHeader() const { return newBankIbHeader_; }

    // Whether the company settles agents' commissions by rules (the agents' settlement page).
    void SetCommissionSettlement(bool on) { commissionSettlement_ = on; }
    bool CommissionSettlement() const { return commissionSettlement_; }

    // The company's goods-group depth: 0 groups, 1 groups and families, 2 groups, families and
    // sub-families, 3 no goods groups (from the company's three goods-group switches).
    void SetGoodsGroupDepth(int depth) { goodsGroupDepth_ = depth; }
    int GoodsGroupDepth() const { return goodsGroupDepth_; }

    // What the company opening binds to the signed-in user: the agent whose documents the user
    // sees, whether the user is an area manager, the home-page and mail entries, and whether the
    // financial year in use is held in euro.
    struct UserBinding {
        std::string agentCode;
        bool areaManager = false;
        bool homePage = true;
        bool mail = true;
        bool euroYear = false;
    };
    UserBinding& Binding() { return binding_; }
    const UserBinding& Binding() const { return binding_; }

    // Back to the state before start-up: no connections, no user, no options, no rights.
    void Reset();

private:
    QVDbase* common_ = nullptr;
    QVDbase* company_ = nullptr;
    std::string user_;
    std::string companyCode_;
    std::string companyName_;
    CompanyLink link_;
    int year_ = 0;
    std::string today_;
    ConfigOptions companyOptions_;
    ConfigOptions applicationOptions_;
    const QVObjDIRITTI* rights_ = nullptr;
    int helpContext_ = 0;
    std::array<bool, static_cast<size_t>(OfficeProgram::Count)> office_{};
    bool newBankIbHeader_ = false;
    bool commissionSettlement_ = false;
    int goodsGroupDepth_ = 3;
    UserBinding binding_;
};
