#pragma once

// Catalogue numbers of the texts of kmxpwd's windows (the texts of its checks and message boxes are
// CredentialForm::Message).
enum CredentialText : unsigned short {
    DialogCaption = 55013,
    DataSourceLabel = 55014,
    UserLabel = 55015,
    PasswordLabel = 55016,
    RepetitionLabel = 55017,
    OkCaption = 55018,
    CancelCaption = 55019,
    AboutMenuItem = 55020,
    AboutCaption = 55021,
    AboutVersion = 55022,
    AboutNotice = 55023,
};
