#pragma once
#include <functional>
#include <memory>
#include <string>

class QVDbase;
class QVWindow;

// The document archive window as the print dialog and the archive call-back use it.
class DocumentArchiveLink {
public:
    virtual ~DocumentArchiveLink() = default;
    // The connection of the window's counter table (null: the company connection).
    virtual QVDbase* CounterConnection() = 0;
    // The PDF file of the new entry, taken by the window's PDF button.
    virtual void AcquirePdf(const std::string& path) = 0;
    // The new entry: its description, its list row and its archive number.
    virtual void AddEntry(const std::string& description, const std::string& row, const std::string& number) = 0;
    virtual int EntryCount() const = 0;
};

// The recipients window of the print dialog's "Invio".
class RecipientsLink {
public:
    virtual ~RecipientsLink() = default;
    // The recipient chosen so far (empty: none).
    virtual std::string Recipient() const = 0;
    // Closes the window (the command 20006 with -999).
    virtual void Close() = 0;
};

// The windows that the print dialog opens and that later parts of the program build. Until they
// are installed, the buttons that open them stay disabled (tests install stand-ins).
struct PrintWindowFactories {
    std::function<std::unique_ptr<DocumentArchiveLink>(QVWindow* parent)> openDocumentArchive;
    std::function<std::unique_ptr<RecipientsLink>(QVWindow* parent)> openRecipients;
};

PrintWindowFactories& PrintWindowLinks();

// Installs the print dialog, the options dialog and the office-file converter into the print job's
// outputs; called once by the start-up.
void RegisterPrintWindows();
