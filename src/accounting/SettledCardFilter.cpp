#include "SettledCardFilter.h"

#include "LedgerCardPrint.h"
#include "QVObjMOVCO.h"

#include "db/ErrorSink.h"
#include "db/MessageCatalogue.h"
#include "platform/Folders.h"
#include "platform/TempFile.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>

namespace {
constexpr int LineSize = 400;
constexpr int CardComplete = 202;
constexpr double SettledWithin = 0.005;
constexpr unsigned short CardFileNotMade = 25270;
}  // namespace

SettledCardFilter::~SettledCardFilter() { DropFile(); }

void SettledCardFilter::DropFile() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (!name_.empty()) std::remove(name_.c_str());
    name_.clear();
}

bool SettledCardFilter::End(char* buffer) {
    buffer[0] = '\0';
    if (record_.IsEOF() && record_.headingOut)
        std::snprintf(record_.headingOut, record_.headingSize, "%s", record_.currentCardHeading.c_str());
    return true;
}

// A new card file beginning with its page break; the heading names the card's account.
bool SettledCardFilter::OpenCard() {
    DropFile();
    int error = 0;
    std::string folder = Folders::Private();
    name_ = folder.empty() ? std::string() : TempFile::Create(folder, "TMP", ".txt", &error);
    file_ = name_.empty() ? nullptr : std::fopen(name_.c_str(), "w+");
    if (!file_) {
        char message[LineSize];
        std::snprintf(message, sizeof message, "%s: %s", GetMessageText(CardFileNotMade),
                      std::strerror(error ? error : errno));
        ErrorSink::Post(message);
        DropFile();
        return false;
    }
    std::fputs("\f\n", file_);
    if (record_.headingOut)
        std::snprintf(record_.headingOut, record_.headingSize, "%s %s", record_.SOTTOCONTO, record_.AccountDescription);
    return true;
}

// The next line of the kept card; at its end the file goes and done tells whether the print ends.
bool SettledCardFilter::Replay(char* buffer, bool& done) {
    char line[LineSize];
    if (file_ && std::fgets(line, sizeof line, file_)) {
        line[std::strcspn(line, "\n")] = '\0';
        std::snprintf(buffer, LineSize, "%s", line);
        return true;
    }
    DropFile();
    done = cardReplayState == 1999;
    cardReplayState = 0;
    return false;
}

bool SettledCardFilter::FormatLine(char* buffer, int kind) {
    if (cardReplayState != 0) {
        bool done = false;
        if (Replay(buffer, done)) return false;
        if (done) {
            record_.EndPrint();
            return End(buffer);
        }
    }
    if (!OpenCard()) {
        record_.EndPrint();
        return End(buffer);
    }
    char line[LineSize];
    for (;;) {
        if (cards_.FormatLine(line, kind)) {
            DropFile();
            return End(buffer);
        }
        std::fprintf(file_, "%s\n", line);
        if (record_.printState != CardComplete) continue;
        if (std::fabs(record_.debitTotal - record_.creditTotal) > SettledWithin) {
            cardReplayState = 999;
            std::rewind(file_);
            bool done = false;
            if (Replay(buffer, done)) return false;
            return End(buffer);
        }
        if (record_.IsEOF()) {
            DropFile();
            return End(buffer);
        }
        if (!OpenCard()) {
            record_.EndPrint();
            return End(buffer);
        }
    }
}
