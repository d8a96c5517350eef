#pragma once
#include <string>
#include <vector>

class ConfigOptions;
class QVDbase;

// The start-up's steps on the common database: the connect text from the credential file of the
// start folder (the default data source without one), the connection, which never creates a
// database file, the application switches of QVAPPCON with its marker rows 1 and 2, and the check of
// the database release. Fills the application state's common connection and application options.
class CommonDatabaseStart {
public:
    static constexpr long RequiredVersion = 379;
    enum class Outcome { Connected, Refused, WrongVersion };

    // folder: where the credential file lies. On Refused and WrongVersion Messages() names the
    // catalogue texts to show before the program ends; the application state is left untouched.
    Outcome Run(QVDbase& common, const std::string& folder);
    const std::vector<unsigned short>& Messages() const { return messages_; }
    // The release row's number, -1 without the row.
    long DatabaseVersion() const { return version_; }
    // The connect text of the credential file in the folder; empty when the file cannot be read.
    static std::string ConnectText(const std::string& folder);
    // The text with the SQLite driver's switch that keeps a missing database file from being made.
    static std::string WithoutCreation(const std::string& text);

    // The application's currencies from the one row of EUROFIX: the base currency with its rate, the
    // changeover date and the twenty listed currencies in order. False when the row cannot be read
    // (the currencies are then left as they were).
    static bool LoadCurrencies(QVDbase& common);

    // The application switches that act at once: unique code indexes of the common tables
    // (10000), the common connection's ORDER BY (15002) and capitals in input fields (15004).
    static void ApplySwitches(QVDbase& common, const ConfigOptions& options);

private:
    bool ReadApplicationSwitches(QVDbase& common);

    std::vector<unsigned short> messages_;
    long version_ = -1;
};
