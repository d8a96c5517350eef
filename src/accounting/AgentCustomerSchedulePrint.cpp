#include "AgentCustomerSchedulePrint.h"

#include "CustomerSchedulePrint.h"
#include "PrintText.h"
#include "QVObjMOVCO.h"

#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>

namespace {
using PrintText::Format;
constexpr int LineSize = 400;
// The total labels end at the same column in each layout.
constexpr size_t PlainLabelEnd = 88;
constexpr size_t CollectionLabelEnd = 53;
}  // namespace

std::string AgentCustomerSchedulePrint::Separator() const {
    return record_.showCollectionStatus ? Format("%60.60s--------------- --------------- ---------------", " ")
                                        : Format("%111.111s--------------- ---------------", " ");
}

std::string AgentCustomerSchedulePrint::DoubleRule() const {
    return record_.showCollectionStatus ? Format("%60.60s=============== =============== ===============", " ")
                                        : Format("%111.111s=============== ===============", " ");
}

std::string AgentCustomerSchedulePrint::AgentHeading() {
    return Format("Agente: %s", record_.AGENTE) + record_.AgentNamePiece();
}

std::string AgentCustomerSchedulePrint::CustomerHeading() const {
    return Format("%10.10s ", record_.SOTTOCONTO) + Format("%50.50s ", record_.AccountDescription);
}

// A total line of one level: in the plain layout the sum, the expired and the to-fall-due
// amounts; in the collection layout collected, not collected, to fall due and their sum.
std::string AgentCustomerSchedulePrint::TotalLine(const char* label, double expired, double toFallDue,
                                                  double collected, double notCollected) const {
    size_t labelEnd = record_.showCollectionStatus ? CollectionLabelEnd : PlainLabelEnd;
    std::string line = std::string(labelEnd - std::strlen(label), ' ') + label;
    if (!record_.showCollectionStatus)
        return line + Format(" %17.17s     ", customer_.Amount(expired + toFallDue, 17).c_str()) +
               Format("%15.15s ", customer_.Amount(expired, 15).c_str()) +
               Format("%15.15s", customer_.Amount(toFallDue, 15).c_str());
    return line + "       " + Format("%15.15s ", customer_.Amount(collected, 15).c_str()) +
           Format("%15.15s ", customer_.Amount(notCollected, 15).c_str()) +
           Format("%15.15s", customer_.Amount(toFallDue, 15).c_str()) +
           Format(" %17.17s     ", customer_.Amount(collected + notCollected + toFallDue, 17).c_str());
}

// The customer schedule's detail line; what it adds to the print's totals goes to the agent's too.
std::string AgentCustomerSchedulePrint::DetailLine() {
    QVObjMOVCO& r = record_;
    double expired = r.grandExpired, toFallDue = r.grandToFallDue;
    double collected = r.grandCollected, notCollected = r.grandNotCollected;
    std::string line = customer_.DetailLine();
    r.agentExpired += r.grandExpired - expired;
    r.agentToFallDue += r.grandToFallDue - toFallDue;
    r.agentCollected += r.grandCollected - collected;
    r.agentNotCollected += r.grandNotCollected - notCollected;
    return line;
}

std::string AgentCustomerSchedulePrint::StateZeroLine() {
    QVObjMOVCO& r = record_;
    if (previousAccount_.empty()) {
        previousAccount_ = r.SOTTOCONTO;
        std::snprintf(r.previousAgent, sizeof r.previousAgent, "%s", r.AGENTE);
        if (!IsBlank(r.AGENTE)) {
            r.printState = r.showCollectionStatus ? 600 : 0;
            return AgentHeading();
        }
    }
    if (previousAccount_ != r.SOTTOCONTO) {
        r.printState = 100;
        return Separator();
    }
    if (std::string(r.AGENTE) != r.previousAgent) {
        r.printState = 500;
        return Separator();
    }
    std::string line = DetailLine();
    if (!r.Fetch() || r.IsEOF()) r.printState = 1;
    return line;
}

// The customer's total; the next customer starts (its expired amounts at once in the plain layout).
std::string AgentCustomerSchedulePrint::CustomerTotal() {
    QVObjMOVCO& r = record_;
    std::string line = TotalLine("TOTALI:", r.customerExpired, r.customerToFallDue, r.customerCollected,
                                 r.customerNotCollected);
    previousAccount_ = r.SOTTOCONTO;
    if (!r.showCollectionStatus) r.customerExpired = r.customerToFallDue = 0;
    return line;
}

std::string AgentCustomerSchedulePrint::CustomerExpiredLine() {
    QVObjMOVCO& r = record_;
    std::string line = Format("%46.46sSCADUTO:   ", " ") +
                       Format(" %17.17s     ", customer_.Amount(r.customerCollected + r.customerNotCollected, 17).c_str());
    r.customerExpired = r.customerToFallDue = r.customerCollected = r.customerNotCollected = 0;
    return line;
}

std::string AgentCustomerSchedulePrint::AgentTotal(bool nextAgent) {
    QVObjMOVCO& r = record_;
    std::string line = TotalLine("TOT AG:", r.agentExpired, r.agentToFallDue, r.agentCollected, r.agentNotCollected);
    r.agentExpired = r.agentToFallDue = r.agentCollected = r.agentNotCollected = 0;
    if (nextAgent) std::snprintf(r.previousAgent, sizeof r.previousAgent, "%s", r.AGENTE);
    return line;
}

// The line of the current state and the next state; true with the grand total.
bool AgentCustomerSchedulePrint::Step(std::string& line) {
    QVObjMOVCO& r = record_;
    bool collection = r.showCollectionStatus;
    int& state = r.printState;
    switch (state) {
        case 0: line = StateZeroLine(); return false;
        case 100: line = CustomerTotal(); state = collection ? 1010 : 101; return false;
        case 1010: line = CustomerExpiredLine(); state = 101; return false;
        case 101:
            if (std::string(r.AGENTE) != r.previousAgent) {
                line = Separator();
                state = 102;
            } else {
                state = collection ? 505 : 0;
            }
            return false;
        case 102: line = AgentTotal(true); state = 103; return false;
        case 103: line = "\f"; state = 104; return false;
        case 104: line = AgentHeading(); state = 105; return false;
        case 105: line = CustomerHeading(); state = 0; return false;
        case 500: line = CustomerTotal(); state = collection ? 5011 : 501; return false;
        case 5011: line = CustomerExpiredLine(); state = 501; return false;
        case 501: line = Separator(); state = 503; return false;
        case 503: line = AgentTotal(true); state = 504; return false;
        case 504: line = "\f"; state = 505; return false;
        case 505: line = AgentHeading(); state = collection ? 600 : 0; return false;
        case 600: line = CustomerHeading(); state = 0; return false;
        case 1: line = Separator(); state = 2; return false;
        case 2: line = CustomerTotal(); state = collection ? 31 : 3; return false;
        case 31: line = CustomerExpiredLine(); state = 3; return false;
        case 3: state = 506; return false;
        case 506: line = DoubleRule(); state = 507; return false;
        case 507: line = AgentTotal(false); state = 508; return false;
        case 508: state = 4; return false;
        case 4: line = DoubleRule(); state = 5; return false;
        case 5:
            line = TotalLine("TOTALE GENERALE:", r.grandExpired, r.grandToFallDue, r.grandCollected, r.grandNotCollected);
            state = 0;
            return true;
        default: return true;
    }
}

bool AgentCustomerSchedulePrint::FormatLine(char* buffer) {
    customer_.SkipLeftOutRows();
    std::string line;
    bool last = Step(line);
    std::snprintf(buffer, LineSize, "%s", line.c_str());
    return last;
}
