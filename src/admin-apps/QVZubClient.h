#pragma once
#include "platform/DynamicLibrary.h"

// The client of the e-invoice service: one builder a command (100 to 160) that checks its
// required values, builds the parameter block and hands it to the service entry
// "KORMAZUBExecute" of the report link library. A required value left blank gives the builder's
// own negative code and sends nothing. Callers create a client, call one builder and delete it.
//
// The service is absent on this system (EInvoiceServiceAvailable stays false): without the library
// or its entry a builder answers ServiceAbsent. A library of that name with that entry is used in
// its place when present.
class QVZubClient {
public:
    static constexpr const char* LibraryName = "kormarptlnk";
    static constexpr const char* EntryName = "KORMAZUBExecute";
    using ExecuteEntry = int (*)(int command, const char* block, int reserved);

    enum : int {
        MissingFile = -1001,
        MissingDocumentNumber = -1002,
        MissingRegistrationNumber = -1003,
        MissingRegister = -1004,
        MissingProtocolNumber = -1005,
        MissingVatNumber = -1006,
        MissingProtocolDate = -1007,
        ServiceAbsent = -1000
    };

    QVZubClient();

    int ZubExecuteOutcome(const char* file, const char* outcome, const char* warning);
    int ZubExecuteStatus(const char* file, const char* documentNumber, const char* registrationNumber,
                         const char* registerCode, int status, const char* position);
    int ZubExecuteParam(const char* file, const char* type, const char* position, const char* styleSheet,
                        const char* documentNumber, const char* registrationNumber);
    int ZubExecuteProtocol(const char* file, const char* registrationNumber, const char* protocolNumber,
                           const char* protocolDate, const char* registerCode, const char* position,
                           const char* documentNumber);
    int ZubExecuteFileNumber(const char* file, const char* registrationNumber);
    int ZubExecuteTNumFile(const char* documentNumber, const char* file, const char* number);
    int ZubExecuteTotals(const char* vatNumber, const char* registrationNumber, const char* protocolNumber,
                         const char* protocolDate, const char* registerCode, const char* total, const char* taxTotal,
                         const char* secondProtocolNumber, const char* documentDate, const char* documentNumber,
                         int kind);

    // The file forms of command 120 by position number ("%04i") or position text.
    int ZubExecuteFileSNum(int position, const char* file, const char* styleSheet);
    int ZubExecuteFileXNum(int position, const char* file, const char* styleSheet);
    int ZubExecuteFileANum(int position, const char* file, const char* styleSheet);
    int ZubExecuteFileQANum(int position, const char* file, const char* styleSheet);
    int ZubExecuteFileQX(int position, const char* file, const char* styleSheet);
    int ZubExecuteFileS(const char* file, const char* position, const char* styleSheet);
    int ZubExecuteFile(const char* file, const char* position, const char* styleSheet);
    int ZubExecuteFileA(const char* file, const char* position, const char* styleSheet);
    int ZubExecuteFileQA(const char* file, const char* position, const char* styleSheet);
    int ZubExecuteFileQXText(const char* file, const char* position, const char* styleSheet);
    // The number forms of command 120.
    int ZubExecuteNumberX(const char* registrationNumber);
    int ZubExecuteNumberQX(const char* registrationNumber);
    int ZubExecuteTNumX(const char* documentNumber);
    int ZubExecuteTNumQX(const char* documentNumber);
    int ZubExecuteTNumA(const char* documentNumber);
    int ZubExecuteTNumA2(const char* documentNumber);
    int ZubExecuteTNumQA(const char* documentNumber);
    int ZubExecuteTNumQA2(const char* documentNumber);

    int ZubExecuteOutcomeS(const char* file);
    int ZubExecuteOutcomeC(const char* file);
    int ZubExecuteStatusNoTNum(const char* file, const char* registrationNumber, const char* registerCode, int status,
                               const char* position);
    int ZubExecuteTotalsCollected(const char* vatNumber, const char* registrationNumber, const char* protocolNumber,
                                  const char* protocolDate, const char* registerCode, const char* total,
                                  const char* documentDate, const char* documentNumber);
    int ZubExecuteTotalsKind1(const char* vatNumber, const char* registrationNumber, const char* protocolNumber,
                              const char* protocolDate, const char* registerCode, const char* total,
                              const char* taxTotal, const char* secondProtocolNumber, const char* documentDate,
                              const char* documentNumber);
    int ZubExecuteTotalsKind0(const char* vatNumber, const char* registrationNumber, const char* protocolNumber,
                              const char* protocolDate, const char* registerCode, const char* total,
                              const char* taxTotal, const char* secondProtocolNumber, const char* documentDate,
                              const char* documentNumber);

    static std::string FormatPosition(int position);

private:
    int Execute(int command, const std::string& block);

    DynamicLibrary library_;
    ExecuteEntry entry_ = nullptr;
};

// The e-invoice service can be used (the report link library with its e-invoice module is present).
extern bool EInvoiceServiceAvailable;
