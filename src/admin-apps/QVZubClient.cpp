#include "QVZubClient.h"

#include "ZubParameterBlock.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

bool EInvoiceServiceAvailable = false;

namespace {
bool Blank(const char* text) { return text == nullptr || IsBlank(text); }
bool Is(const char* text, const char* value) { return text && std::strcmp(text, value) == 0; }
bool PositionGiven(const char* position) { return position && std::atoi(position) > 0; }
}

QVZubClient::QVZubClient() {
    if (library_.Load(LibraryName)) entry_ = reinterpret_cast<ExecuteEntry>(library_.Entry(EntryName));
}

int QVZubClient::Execute(int command, const std::string& block) {
    if (!entry_) return ServiceAbsent;
    return entry_(command, block.c_str(), 0);
}

std::string QVZubClient::FormatPosition(int position) {
    char text[16];
    std::snprintf(text, sizeof text, "%04i", position);
    return text;
}

// ---------------------------------------------------------------- the commands

int QVZubClient::ZubExecuteOutcome(const char* file, const char* outcome, const char* warning) {
    if (Blank(file)) return MissingFile;
    ZubParameterBlock block;
    block.AddPath("FILE", file).Add("ESITO", outcome).Add("WARN", warning);
    return Execute(100, block.Text());
}

int QVZubClient::ZubExecuteStatus(const char* file, const char* documentNumber, const char* registrationNumber,
                                  const char* registerCode, int status, const char* position) {
    if (Blank(file)) return MissingFile;
    if (Blank(documentNumber)) return MissingDocumentNumber;
    if (Blank(registrationNumber)) return MissingRegistrationNumber;
    if (Blank(registerCode)) return MissingRegister;
    ZubParameterBlock block;
    block.AddPath("FILE", file);
    if (!Is(documentNumber, "-1")) block.AddFixed("TNUM", documentNumber, 7);
    block.AddFixed("NUM", registrationNumber, 7).AddFixed("REG", registerCode, 2);
    char digit[16];
    std::snprintf(digit, sizeof digit, "%1i", status);
    block.Add("STATUS", digit);
    if (PositionGiven(position)) block.AddFixed("POS", position, 4);
    return Execute(110, block.Text());
}

int QVZubClient::ZubExecuteParam(const char* file, const char* type, const char* position, const char* styleSheet,
                                 const char* documentNumber, const char* registrationNumber) {
    bool numberType = Is(type, "X") || Is(type, "QX") || Is(type, "A") || Is(type, "QA");
    ZubParameterBlock block;
    if (!numberType || (Blank(documentNumber) && Blank(registrationNumber))) {
        if (Blank(file)) return MissingFile;
        block.AddPath("FILE", file).Add("TYPE", type);
        if (!Blank(position)) block.AddFixed("POS", position, 4);
        if (!Blank(styleSheet)) block.Add("XSL", styleSheet);
    } else {
        block.Add("TYPE", type);
        if (!Blank(documentNumber)) block.Add("TNUM", documentNumber);
        if (!Blank(registrationNumber)) block.Add("NUM", registrationNumber);
    }
    int result = Execute(120, block.Text());
    return result == -7 ? 0 : result;
}

int QVZubClient::ZubExecuteProtocol(const char* file, const char* registrationNumber, const char* protocolNumber,
                                    const char* protocolDate, const char* registerCode, const char* position,
                                    const char* documentNumber) {
    if (Blank(file)) return MissingFile;
    if (Blank(protocolNumber)) return MissingProtocolNumber;
    if (Blank(registrationNumber)) return MissingRegistrationNumber;
    if (Blank(registerCode)) return MissingRegister;
    ZubParameterBlock block;
    block.AddPath("FILE", file);
    if (!Blank(documentNumber)) block.AddFixed("TNUM", documentNumber, 7);
    block.AddFixed("NUM", registrationNumber, 7).AddFixed("PNUM", protocolNumber, 7);
    block.AddFixed("PDAT", protocolDate, 8).AddFixed("REG", registerCode, 2);
    if (PositionGiven(position)) block.AddFixed("POS", position, 4);
    return Execute(130, block.Text());
}

int QVZubClient::ZubExecuteFileNumber(const char* file, const char* registrationNumber) {
    if (Blank(file)) return MissingFile;
    ZubParameterBlock block;
    block.AddPath("FILE", file).AddFixed("NUM", registrationNumber, 7);
    return Execute(140, block.Text());
}

int QVZubClient::ZubExecuteTNumFile(const char* documentNumber, const char* file, const char* number) {
    if (Blank(file)) return MissingFile;
    ZubParameterBlock block;
    if (!Blank(documentNumber)) block.AddFixed("TNUM", documentNumber, 7);
    block.AddPath("FILE", file);
    if (!Blank(number)) block.AddFixed("NUM", number, 4);
    return Execute(150, block.Text());
}

int QVZubClient::ZubExecuteTotals(const char* vatNumber, const char* registrationNumber, const char* protocolNumber,
                                  const char* protocolDate, const char* registerCode, const char* total,
                                  const char* taxTotal, const char* secondProtocolNumber, const char* documentDate,
                                  const char* documentNumber, int kind) {
    if (Blank(vatNumber)) return MissingVatNumber;
    if (Blank(protocolNumber)) return MissingProtocolNumber;
    if (Blank(protocolDate)) return MissingProtocolDate;
    if (Blank(registrationNumber)) return MissingRegistrationNumber;
    if (Blank(registerCode)) return MissingRegister;
    ZubParameterBlock block;
    block.Add("PIVA", vatNumber).AddFixed("NUM", registrationNumber, 7).AddFixed("PNUM", protocolNumber, 7);
    if (!Blank(secondProtocolNumber)) block.AddFixed("PNUM2", secondProtocolNumber, 7);
    block.AddFixed("PDAT", protocolDate, 8).AddFixed("REG", registerCode, 2);
    if (kind == 0 || kind == 1) block.Add("TOTF", total).Add("TOTI", taxTotal);
    else if (kind == 2) block.Add("TOTF", total).Add("COLL", "S");
    block.Add("DDOC", documentDate).Add("NDOC", documentNumber);
    if (kind == 1 || kind == 2) block.Add("BTEXP", "N");
    return Execute(160, block.Text());
}

// ---------------------------------------------------------------- the wrappers

int QVZubClient::ZubExecuteFileSNum(int position, const char* file, const char* styleSheet) {
    return ZubExecuteParam(file, "S", FormatPosition(position).c_str(), styleSheet, "", "");
}
int QVZubClient::ZubExecuteFileXNum(int position, const char* file, const char* styleSheet) {
    return ZubExecuteParam(file, "X", FormatPosition(position).c_str(), styleSheet, "", "");
}
int QVZubClient::ZubExecuteFileANum(int position, const char* file, const char* styleSheet) {
    return ZubExecuteParam(file, "A", FormatPosition(position).c_str(), styleSheet, "", "");
}
int QVZubClient::ZubExecuteFileQANum(int position, const char* file, const char* styleSheet) {
    return ZubExecuteParam(file, "QA", FormatPosition(position).c_str(), styleSheet, "", "");
}
int QVZubClient::ZubExecuteFileQX(int position, const char* file, const char* styleSheet) {
    return ZubExecuteParam(file, "QX", FormatPosition(position).c_str(), styleSheet, "", "");
}
int QVZubClient::ZubExecuteFileS(const char* file, const char* position, const char* styleSheet) {
    return ZubExecuteParam(file, "S", position, styleSheet, "", "");
}
int QVZubClient::ZubExecuteFile(const char* file, const char* position, const char* styleSheet) {
    return ZubExecuteParam(file, "X", position, styleSheet, "", "");
}
int QVZubClient::ZubExecuteFileA(const char* file, const char* position, const char* styleSheet) {
    return ZubExecuteParam(file, "A", position, styleSheet, "", "");
}
int QVZubClient::ZubExecuteFileQA(const char* file, const char* position, const char* styleSheet) {
    return ZubExecuteParam(file, "QA", position, styleSheet, "", "");
}
int QVZubClient::ZubExecuteFileQXText(const char* file, const char* position, const char* styleSheet) {
    return ZubExecuteParam(file, "QX", position, styleSheet, "", "");
}
int QVZubClient::ZubExecuteNumberX(const char* number) { return ZubExecuteParam("", "X", "", "", "", number); }
int QVZubClient::ZubExecuteNumberQX(const char* number) { return ZubExecuteParam("", "QX", "", "", "", number); }
int QVZubClient::ZubExecuteTNumX(const char* number) { return ZubExecuteParam("", "X", "", "", number, ""); }
int QVZubClient::ZubExecuteTNumQX(const char* number) { return ZubExecuteParam("", "QX", "", "", number, ""); }
int QVZubClient::ZubExecuteTNumA(const char* number) { return ZubExecuteParam("", "A", "", "", number, ""); }
int QVZubClient::ZubExecuteTNumA2(const char* number) { return ZubExecuteParam("", "A", "", "", number, ""); }
int QVZubClient::ZubExecuteTNumQA(const char* number) { return ZubExecuteParam("", "QA", "", "", number, ""); }
int QVZubClient::ZubExecuteTNumQA2(const char* number) { return ZubExecuteParam("", "QA", "", "", number, ""); }

int QVZubClient::ZubExecuteOutcomeS(const char* file) { return ZubExecuteOutcome(file, "S", "S"); }
int QVZubClient::ZubExecuteOutcomeC(const char* file) { return ZubExecuteOutcome(file, "C", "S"); }

int QVZubClient::ZubExecuteStatusNoTNum(const char* file, const char* registrationNumber, const char* registerCode,
                                        int status, const char* position) {
    return ZubExecuteStatus(file, "-1", registrationNumber, registerCode, status, position);
}

int QVZubClient::ZubExecuteTotalsCollected(const char* vatNumber, const char* registrationNumber,
                                           const char* protocolNumber, const char* protocolDate,
                                           const char* registerCode, const char* total, const char* documentDate,
                                           const char* documentNumber) {
    return ZubExecuteTotals(vatNumber, registrationNumber, protocolNumber, protocolDate, registerCode, total, "", "",
                            documentDate, documentNumber, 2);
}

int QVZubClient::ZubExecuteTotalsKind1(const char* vatNumber, const char* registrationNumber,
                                       const char* protocolNumber, const char* protocolDate, const char* registerCode,
                                       const char* total, const char* taxTotal, const char* secondProtocolNumber,
                                       const char* documentDate, const char* documentNumber) {
    return ZubExecuteTotals(vatNumber, registrationNumber, protocolNumber, protocolDate, registerCode, total, taxTotal,
                            secondProtocolNumber, documentDate, documentNumber, 1);
}

int QVZubClient::ZubExecuteTotalsKind0(const char* vatNumber, const char* registrationNumber,
                                       const char* protocolNumber, const char* protocolDate, const char* registerCode,
                                       const char* total, const char* taxTotal, const char* secondProtocolNumber,
                                       const char* documentDate, const char* documentNumber) {
    return ZubExecuteTotals(vatNumber, registrationNumber, protocolNumber, protocolDate, registerCode, total, taxTotal,
                            secondProtocolNumber, documentDate, documentNumber, 0);
}
