#include "CredentialForm.h"

#include "CredentialFile.h"

void CredentialForm::Set(Field field, const std::string& value) {
    values_[field] = value.substr(0, MaxLength);
}

bool CredentialForm::HasRefusedCharacter(const std::string& value) {
    return value.find_first_of(RefusedCharacters) != std::string::npos;
}

CredentialForm::Message CredentialForm::Check() const {
    if (values_[DataSource].empty()) return NoDataSource;
    if (values_[User].empty()) return NoUser;
    if (values_[Password] != values_[Repetition]) return PasswordMismatch;
    if (HasRefusedCharacter(values_[DataSource])) return DataSourceRefused;
    if (HasRefusedCharacter(values_[User])) return UserRefused;
    if (HasRefusedCharacter(values_[Password])) return PasswordRefused;
    return Ok;
}

std::string CredentialForm::ConnectText() const {
    std::string text = "dsn=" + values_[DataSource] + ";uid=" + values_[User] + ";";
    if (!values_[Password].empty()) text += "pwd=" + values_[Password] + ";";
    return text;
}

CredentialForm::Outcome CredentialForm::Write(const std::string& path, const CredentialScrambleText& scramble) const {
    if (Message failed = Check(); failed != Ok) return Outcome{failed, {}};
    std::optional<CredentialFile::Failure> failure = CredentialFile::Write(path, ConnectText(), scramble);
    if (!failure) return Outcome{FileWritten, {}};
    return Outcome{FileError, failure->description};
}
