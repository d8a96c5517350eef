#include "VatProtocolCheck.h"

#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"
#include "platform/PrintfFormat.h"

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>

namespace {
struct Warning {
    char type;
    bool single;
    int test;
    const char* texts[3];
};

// The warnings of the initial test by numbering type, single numbering and finding (0 collision,
// 1 out of sequence, 2 gap), in the wordings of the register print and of the check print.
const Warning Warnings[] = {
    {'F', false, 0, {"* * * * *   COLLISIONE PROTOCOLLO INIZIALE FATTURE ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s", "##########  COLLISIONE PROTOCOLLO INIZIALE FATTURE ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########", "##########   COLLISIONE PROTOCOLLO INIZIALE FATTURE ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########"}},
    {'F', false, 1, {"* * * * *   PROTOCOLLO INIZIALE FATTURE FUORI SEQUENZA ULTIMO N.PROT. PERIODO PRECEDENTE. %7.7s", "##########  PROTOCOLLO INIZIALE FATTURE FUORI SEQUENZA ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########", "##########   PROTOCOLLO INIZIALE FATTURE FUORI SEQUENZA ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########"}},
    {'F', false, 2, {"* * * * *   SALTO DEL PROTOCOLLO INIZIALE FATTURE ULTIMO N.PROT. PERIODO PRECEDENTE. %7.7s", "##########   SALTO DEL PROTOCOLLO INIZIALE FATTURE ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########", "##########   SALTO DEL PROTOCOLLO INIZIALE FATTURE ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########"}},
    {'F', true, 0, {"* * * * *   COLLISIONE PROTOCOLLO INIZIALE ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s", "##########  COLLISIONE PROTOCOLLO INIZIALE ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########", "##########   COLLISIONE PROTOCOLLO INIZIALE ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########"}},
    {'F', true, 1, {"* * * * *   PROTOCOLLO INIZIALE FUORI SEQUENZA ULTIMO N.PROT. PERIODO PRECEDENTE. %7.7s", "##########  PROTOCOLLO INIZIALE FUORI SEQUENZA ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########", "##########   PROTOCOLLO INIZIALE FUORI SEQUENZA ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########"}},
    {'F', true, 2, {"* * * * *   SALTO DEL PROTOCOLLO INIZIALE ULTIMO N.PROT. PERIODO PRECEDENTE. %7.7s", "##########   SALTO DEL PROTOCOLLO INIZIALE ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########", "##########   SALTO DEL PROTOCOLLO INIZIALE ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########"}},
    {'D', false, 0, {"* * * * *   COLLISIONE PROTOCOLLO INIZIALE NOTE DI DEBITO ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s", "##########   COLLISIONE PROTOCOLLO INIZIALE NOTE DI DEBITO ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########", "##########   COLLISIONE PROTOCOLLO INIZIALE NOTE DI DEBITO ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########"}},
    {'D', false, 1, {"* * * * *   PROTOCOLLO INIZIALE NOTE DI DEBITO FUORI SEQUENZA ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s", "##########   PROTOCOLLO INIZIALE NOTE DI DEBITO FUORI SEQUENZA ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########", "##########   PROTOCOLLO INIZIALE NOTE DI DEBITO FUORI SEQUENZA ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########"}},
    {'D', false, 2, {"* * * * *   SALTO DEL PROTOCOLLO INIZIALE NOTE DEBITO ULTIMO ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s", "##########  SALTO DEL PROTOCOLLO INIZIALE NOTE DEBITO ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########", "##########   SALTO DEL PROTOCOLLO INIZIALE NOTE DEBITO ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########"}},
    {'D', true, 0, {"* * * * *   COLLISIONE PROTOCOLLO INIZIALE ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s", "##########   COLLISIONE PROTOCOLLO INIZIALE ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########", "##########   COLLISIONE PROTOCOLLO INIZIALE ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########"}},
    {'D', true, 1, {"* * * * *   PROTOCOLLO INIZIALE FUORI SEQUENZA ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s", "##########   PROTOCOLLO INIZIALE FUORI SEQUENZA ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########", "##########   PROTOCOLLO INIZIALE FUORI SEQUENZA ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########"}},
    {'D', true, 2, {"* * * * *   SALTO DEL PROTOCOLLO INIZIALE ULTIMO ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s", "##########  SALTO DEL PROTOCOLLO INIZIALE ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########", "##########   SALTO DEL PROTOCOLLO INIZIALE ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########"}},
    {'C', false, 0, {"* * * * *   COLLISIONE PROTOCOLLO INIZIALE NOTE DI CREDITO ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s", "##########   COLLISIONE PROTOCOLLO INIZIALE NOTE DI CREDITO ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########", "##########  COLLISIONE PROTOCOLLO INIZIALE NOTE DI CREDITO ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########"}},
    {'C', false, 1, {"* * * * *   PROTOCOLLO INIZIALE NOTE DI CREDITO FUORI SEQUENZA ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s", "##########   PROTOCOLLO INIZIALE NOTE DI CREDITO FUORI SEQUENZA ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########", "##########   PROTOCOLLO INIZIALE NOTE DI CREDITO FUORI SEQUENZA ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########"}},
    {'C', false, 2, {"* * * * *   SALTO DEL PROTOCOLLO INIZIALE NOTE DI CREDITO ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s", "##########   SALTO DEL PROTOCOLLO INIZIALE NOTE DI CREDITO ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########", "##########   SALTO DEL PROTOCOLLO INIZIALE NOTE DI CREDITO ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########"}},
    {'C', true, 0, {"* * * * *   COLLISIONE PROTOCOLLO INIZIALE ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s", "##########   COLLISIONE PROTOCOLLO INIZIALE ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########", "##########  COLLISIONE PROTOCOLLO INIZIALE ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########"}},
    {'C', true, 1, {"* * * * *   PROTOCOLLO INIZIALE FUORI SEQUENZA ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s", "##########   PROTOCOLLO INIZIALE FUORI SEQUENZA ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########", "##########   PROTOCOLLO INIZIALE FUORI SEQUENZA ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########"}},
    {'C', true, 2, {"* * * * *   SALTO DEL PROTOCOLLO INIZIALE ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s", "##########   SALTO DEL PROTOCOLLO INIZIALE ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########", "##########   SALTO DEL PROTOCOLLO INIZIALE ULTIMO N.PROT. PERIODO PRECEDENTE %7.7s ##########"}},
};

std::string Trimmed(const std::string& text, size_t width) {
    return text.substr(0, std::min(width, text.size()));
}
}  // namespace

int VatProtocolCheck::Slot(char type) const {
    return type == 'F' ? 0 : type == 'D' ? 1 : type == 'C' ? 2 : -1;
}

void VatProtocolCheck::SetReferences(char type, const char* first, const char* last) {
    const int slot = Slot(type);
    if (slot < 0) return;
    first_[slot] = Trimmed(first ? first : "", 10);
    last_[slot] = Trimmed(last ? last : "", 10);
}

bool VatProtocolCheck::HasReferences(char type) const {
    const int slot = Slot(type);
    return slot >= 0 && !IsBlank(first_[slot].c_str()) && !IsBlank(last_[slot].c_str());
}

void VatProtocolCheck::ClearReferences(char type) {
    const int slot = Slot(type);
    if (slot < 0) return;
    first_[slot].clear();
    last_[slot].clear();
}

void VatProtocolCheck::ClearAllReferences() {
    for (char type : {'F', 'D', 'C'}) ClearReferences(type);
}

void VatProtocolCheck::Reset() {
    previousLine_.clear();
    sequenceMessage_.clear();
}

bool VatProtocolCheck::InitialTest(char type, const char* headerLine, Wording wording, std::string& warning) {
    if (!HasReferences(type)) return false;
    const std::string last = last_[Slot(type)];
    ClearReferences(type);
    if (singleNumbering) ClearAllReferences();
    const long previous = std::atol(last.c_str());
    const long current = std::atol(std::string(headerLine ? headerLine : "", strnlen(headerLine ? headerLine : "", 7)).c_str());
    int test = -1;
    if (current == previous) test = 0;
    else if (current < previous) test = 1;
    else if (previous + 1 < current) test = 2;
    if (test < 0) return false;
    for (const Warning& entry : Warnings) {
        if (entry.type != type || entry.single != singleNumbering || entry.test != test) continue;
        char number[8];
        std::snprintf(number, sizeof number, "%7.7s", last.c_str());
        std::string text = entry.texts[static_cast<int>(wording)];
        text.replace(text.find("%7.7s"), 5, number);
        warning = text;
        return true;
    }
    return false;
}

bool VatProtocolCheck::SequenceTest(const char* headerLine) {
    if (previousLine_.empty()) return false;
    const double previous = std::atof(previousLine_.c_str());
    const double current = std::atof(headerLine ? headerLine : "");
    if (current - 1 == previous) return false;
    const unsigned short message = current == previous ? 25307 : current - 1 < previous ? 25308 : 25309;
    sequenceMessage_ = PrintfFormat::Format(GetMessageText(message), current);
    return true;
}
