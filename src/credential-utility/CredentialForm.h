#pragma once
#include "CredentialScrambleText.h"

#include <array>
#include <cstddef>
#include <string>

// What the credential dialog holds and does, without the window: the data-source name, the user, the
// password and its repetition (Windows-1252 text, as typed), the checks of the OK command with the
// message each failure shows, the connect text, and the writing of the credential file.
class CredentialForm {
public:
    enum Field { DataSource, User, Password, Repetition };
    static constexpr size_t FieldCount = 4;
    // Each field takes at most this many characters (bytes); the rest of a longer text is dropped.
    static constexpr size_t MaxLength = 64;

    // Catalogue numbers of the texts of the dialog's message boxes.
    enum Message : int {
        Ok = 0,
        NoDataSource = 55001,           // "Inserire il nome della fonte dati!"
        NoUser = 55002,                 // "Inserire il nome utente!"
        PasswordMismatch = 55003,       // "La password e la sua ripetizione non coincidono!"
        DataSourceRefused = 55004,      // a character that would end the value in the connect text
        UserRefused = 55005,
        PasswordRefused = 55006,
        FileWritten = 55007,            // information box after the file is written
        FileWrittenCaption = 55008,
        ErrorCaption = 55009,
        FileError = 55010,              // format: the system's description of the failure, naming the file (%s)
        ScrambleSettingInvalid = 55012, // the scramble setting is not 100 printable ASCII characters
    };

    // The outcome of the OK command: the message to show and the text that fills its %s.
    struct Outcome {
        Message message = Ok;
        std::string argument;
    };

    // The characters that a value may not hold: the connect text has no way to quote them.
    static constexpr const char* RefusedCharacters = ";={}";

    void Set(Field field, const std::string& value);
    const std::string& Get(Field field) const { return values_[field]; }

    // The first failing check, in the order of the OK command, or Ok.
    Message Check() const;
    // "dsn=%s;uid=%s;", then "pwd=%s;" when the password is not empty.
    std::string ConnectText() const;
    // The OK command: the checks, then the file at path. FileWritten when the file was written, else
    // the error message to show (the dialog stays open).
    Outcome Write(const std::string& path, const CredentialScrambleText& scramble) const;

private:
    static bool HasRefusedCharacter(const std::string& value);
    std::array<std::string, FieldCount> values_;
};
