#include "AgentSchedulePrint.h"

#include "DueDateSchedulePrint.h"
#include "PrintText.h"
#include "QVObjMOVCO.h"

#include "db/TextAndAmount.h"

#include <cstdio>

namespace {
using PrintText::Format;
constexpr unsigned short FirstAgentHeading = 43622;
constexpr unsigned short NextAgentHeading = 43607;
constexpr int LineSize = 400;

std::string Separator() { return Format("%111.111s--------------- ---------------", " "); }
}  // namespace

// The agent's code by the catalogue text, then its name when the agents know the code.
std::string AgentSchedulePrint::Heading(unsigned short message) {
    QVObjMOVCO& r = record_;
    std::snprintf(r.previousAgent, sizeof r.previousAgent, "%s", r.AGENTE);
    return PrintText::Catalogue(message, r.AGENTE) + r.AgentNamePiece();
}

// The heading of the first agent, the separator at an agent change, or the row's detail line.
std::string AgentSchedulePrint::StateZeroLine() {
    QVObjMOVCO& r = record_;
    if (!started_) {
        started_ = true;
        std::snprintf(r.previousAgent, sizeof r.previousAgent, "%s", r.AGENTE);
        bool range = !IsBlank(r.theAgentFrom) || !IsBlank(r.theAgentTo);
        if (range && !IsBlank(r.AGENTE)) return Heading(FirstAgentHeading);
    }
    if (std::string(r.AGENTE) != r.previousAgent) {
        r.printState = 501;
        return Separator();
    }
    std::string line = plain_.RowHead(true) + plain_.AmountColumns(false);
    if (!r.Fetch() || r.IsEOF()) r.printState = 1;
    return line;
}

void AgentSchedulePrint::ClearAgentTotals() {
    QVObjMOVCO& r = record_;
    r.grandExpired = r.grandToFallDue = r.grandCollected = r.grandNotCollected = 0;
}

// The agent's total line on its open unpaid items; at an agent change the totals start again.
std::string AgentSchedulePrint::AgentTotalLine(bool closing) {
    QVObjMOVCO& r = record_;
    r.SumUnpaidItems();
    std::string line = plain_.TotalLine();
    if (!closing) ClearAgentTotals();
    return line;
}

bool AgentSchedulePrint::FormatLine(char* buffer) {
    QVObjMOVCO& r = record_;
    bool collection = r.showCollectionStatus;
    std::string line;
    bool last = false;
    plain_.SkipLeftOutRows();
    switch (r.printState) {
        case 0:
            line = StateZeroLine();
            break;
        case 501:
            line = collection ? plain_.CollectedTotalLine() : AgentTotalLine(false);
            r.printState = collection ? 5 : 502;
            break;
        case 5:
            line = plain_.NotCollectedTotalLine();
            r.printState = 6;
            break;
        case 6:
            line = AgentTotalLine(false);
            r.printState = 502;
            break;
        case 502:
            line = "\f";
            r.printState = 503;
            break;
        case 503:
            line = Heading(NextAgentHeading);
            r.printState = 0;
            break;
        case 1:
            line = Separator();
            r.printState = 2;
            break;
        case 2:
            line = collection ? plain_.CollectedTotalLine() : AgentTotalLine(true);
            r.printState = collection ? 3 : 0;
            last = !collection;
            break;
        case 3:
            line = plain_.NotCollectedTotalLine();
            r.printState = 4;
            break;
        case 4:
            line = AgentTotalLine(true);
            r.printState = 0;
            last = true;
            break;
        default:
            last = true;
            break;
    }
    std::snprintf(buffer, LineSize, "%s", line.c_str());
    return last;
}
