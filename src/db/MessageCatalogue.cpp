#include "MessageCatalogue.h"

#include "Environment.h"
#include "ErrorSink.h"
#include "FileLookup.h"
#include "Folders.h"
#include "Path.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

char CodeKeyCaption[16];
char DescriptionKeyCaption[16];

namespace {

constexpr size_t kRingSize = 1024;
constexpr size_t kHookTextSize = 2048;

FILE* catalogue = nullptr;
long catalogueSize = 0;
char ring[kRingSize];
size_t ringPosition = 0;
char hookText[kHookTextSize];
MessageTextHook textHook = nullptr;

FILE* OpenIn(const std::string& folder, const std::string& name) {
    std::string path = FileLookup::Find(folder, name);
    return path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
}

// Reads the index entry of a message; false when the entry or its text lies outside the file.
bool ReadEntry(unsigned short number, long& offset, size_t& length) {
    unsigned char entry[4];
    long at = 4L * number;
    if (at + 4 > catalogueSize) return false;
    if (std::fseek(catalogue, at, SEEK_SET) != 0 || std::fread(entry, 1, 4, catalogue) != 4) return false;
    offset = entry[0] | (entry[1] << 8) | (entry[2] << 16);
    length = entry[3];
    return offset + static_cast<long>(length) <= catalogueSize;
}

void CopyCaption(char* caption, const char* text) {
    std::strncpy(caption, text, 15);
    caption[15] = '\0';
}

}  // namespace

void OpenMessageCatalogue() {
    CloseMessageCatalogue();
    std::string name = "KMXMSG." + Environment::Get("KMXLANG", "ITA");
    ringPosition = 0;
    catalogue = OpenIn(".", name);
    if (!catalogue) {
        std::string common = Folders::CommonData();
        if (!common.empty()) catalogue = OpenIn(Path::Join(common, "VantexKORMA"), name);
    }
    if (!catalogue) {
        ErrorSink::Post("Impossibile aprire il file " + name);
    } else {
        struct stat st {};
        catalogueSize = fstat(fileno(catalogue), &st) == 0 ? static_cast<long>(st.st_size) : 0;
    }
    CopyCaption(CodeKeyCaption, GetMessageText(1));
    CopyCaption(DescriptionKeyCaption, GetMessageText(2));
}

const char* GetMessageText(unsigned short number) {
    bool keep = true;
    if (textHook) {
        std::snprintf(hookText, sizeof hookText, "%hi", static_cast<short>(number));
        keep = textHook(hookText);
    }
    long offset = 0;
    size_t length = 0;
    if (!catalogue || !ReadEntry(number, offset, length)) length = 0;
    if (length + ringPosition >= kRingSize - 1) ringPosition = 0;
    char* text = ring + ringPosition;
    if (length > 0 && (std::fseek(catalogue, offset, SEEK_SET) != 0 || std::fread(text, 1, length, catalogue) != length)) {
        length = 0;
    }
    text[length] = '\0';
    ringPosition += length + 1;
    if (!keep) {
        hookText[kHookTextSize - 1] = '\0';
        std::strncpy(ring, hookText, kRingSize - 1);
        ring[kRingSize - 1] = '\0';
        return ring;
    }
    return text;
}

void CloseMessageCatalogue() {
    if (catalogue) std::fclose(catalogue);
    catalogue = nullptr;
    catalogueSize = 0;
}

bool IsMessageCatalogueOpen() {
    return catalogue != nullptr;
}

void SetMessageTextHook(MessageTextHook hook) {
    textHook = hook;
}
