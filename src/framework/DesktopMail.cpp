#include "DesktopMail.h"

#include "HandOffFolder.h"
#include "MailMessage.h"
#include "Path.h"
#include "ProcessLauncher.h"

#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

std::string lastFolder;

// A name not yet taken in the folder: "DOCUM.PDF", then "DOCUM (2).PDF" and so on.
std::string FreeName(const std::string& name, std::set<std::string>& taken) {
    if (taken.insert(name).second) return name;
    size_t dot = name.find_last_of('.');
    std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    std::string extension = dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot);
    for (int n = 2;; ++n) {
        std::string candidate = stem + " (" + std::to_string(n) + ")" + extension;
        if (taken.insert(candidate).second) return candidate;
    }
}

bool CopyAttachments(const MailMessage& mail, const std::string& folder, std::vector<std::string>& files) {
    std::set<std::string> taken;
    for (const MailMessage::Attachment& a : mail.attachments) {
        std::string target = Path::Join(folder, FreeName(HandOffFolder::SafeFileName(a.name), taken));
        std::error_code ec;
        if (!fs::copy_file(a.path, target, fs::copy_options::none, ec)) return false;
        files.push_back(target);
    }
    return true;
}

DesktopMail::Outcome Hand(const MailMessage& mail, const std::string& folder) {
    std::vector<std::string> files;
    if (folder.empty() || !CopyAttachments(mail, folder, files)) return DesktopMail::Outcome::CopyFailed;
    ProcessLauncher::Result r = ProcessLauncher::Run(DesktopMail::Arguments(mail, files), 5000);
    if (!r.started) return DesktopMail::Outcome::ClientMissing;
    return !r.finished || r.exitCode == 0 ? DesktopMail::Outcome::Sent : DesktopMail::Outcome::ClientRefused;
}

}  // namespace

std::vector<std::string> DesktopMail::Arguments(const MailMessage& mail, const std::vector<std::string>& files) {
    std::vector<std::string> argv = {"xdg-email", "--utf8"};
    // xdg-email refuses an option given an empty value, so empty texts are left out.
    if (!mail.subject.empty()) argv.insert(argv.end(), {"--subject", mail.subject});
    if (!mail.body.empty()) argv.insert(argv.end(), {"--body", mail.body});
    for (const std::string& file : files) argv.insert(argv.end(), {"--attach", file});
    if (!mail.bcc.empty()) argv.insert(argv.end(), {"--bcc", mail.bcc});
    // The recipient as the value of --to, never as a free argument that could pass for an option
    // or a whole mailto: link.
    if (!mail.to.empty()) argv.insert(argv.end(), {"--to", mail.to});
    return argv;
}

DesktopMail::Outcome DesktopMail::Send(const MailMessage& mail) {
    std::string folder = HandOffFolder::Create();
    Outcome outcome = Hand(mail, folder);
    if (outcome != Outcome::Sent && !folder.empty()) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    lastFolder = outcome == Outcome::Sent ? folder : std::string();
    return outcome;
}

const std::string& DesktopMail::LastFolder() { return lastFolder; }
