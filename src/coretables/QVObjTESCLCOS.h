#pragma once
#include "tables/CodeTableRecord.h"

#include <memory>

class QVObjRIGCLCOS;
class QVObjSTPCLCOS;
class QVObjTABCLABI;

// The cost classes (table TESCLCOS, company database): each groups balance-sheet classification
// codes (its rows in RIGCLCOS) under a type and a subtype (STPCLCOS). Two list prints: the class
// list, each class followed by its classification codes, and the joined list over the classes and
// their rows (selected with range key 3), which also fills the report.
class QVObjTESCLCOS : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10140;
    static constexpr int JoinedKey = 3;
    static constexpr int JoinedPrint = 3;

    // connection: the company's; common: the common database's (subtypes and classifications).
    QVObjTESCLCOS(QVDbase* connection, QVDbase* common);
    ~QVObjTESCLCOS() override;

    // Keys 0 and 1: the pattern. Key 3: every class from low to high joined with each of its rows;
    // it adds RIGCLCOS to the object's tables for the rest of its life (an object serves one joined
    // print).
    bool BrowseRange(const char* from, const char* to, int key) override;
    // Kinds 0 and 1: the class list; kind 3: the joined list.
    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODICE[11];
    char DESCRIZION[41];
    char TIPO[2];
    char SOTTOTIPO[3];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    // The joined row (range key 3).
    char RowClass[11] = "";
    char CODTACLBI[11] = "";

private:
    bool PrintClassList(char* buffer);
    bool PrintJoinedList(char* buffer);
    // The subtype's description; empty when it is blank or missing.
    const char* SubtypeDescription();
    // The classification's description; empty when it is blank or missing.
    const char* ClassificationDescription(const char* code);

    std::unique_ptr<QVObjSTPCLCOS> subtypes_;
    std::unique_ptr<QVObjRIGCLCOS> rows_;
    std::unique_ptr<QVObjTABCLABI> classifications_;
    bool joined_ = false;
    int printState_ = 0;
    char printedClass_[11] = "";
};
