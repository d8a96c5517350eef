#pragma once
#include <memory>
#include <string>

class CompanyOpening;
class QVDbase;

// What the sign-in window asks of the application: the common connection, a new connection for
// the company, the opening that opens it, and what to do once the company is open or the window
// goes away.
class LoginHost {
public:
    virtual ~LoginHost() = default;
    virtual QVDbase& Common() = 0;
    virtual std::unique_ptr<QVDbase> NewConnection() = 0;
    virtual CompanyOpening& Opening() = 0;
    // The company is open on the connection (null: on the common connection, with a single
    // database); title is the task window's new title.
    virtual void CompanyOpened(std::unique_ptr<QVDbase> company, const std::string& title) = 0;
    virtual void LoginClosed() = 0;
};
