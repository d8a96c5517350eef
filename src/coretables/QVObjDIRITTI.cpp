#include "QVObjDIRITTI.h"

#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>

namespace {
// Slots of the right names and the catalogue messages that name them, in runs.
struct NameRun {
    int firstSlot;
    int lastSlot;
    int firstMessage;
};
const NameRun NameRuns[] = {
    {0, 0, 27300},       {2, 5, 27301},       {7, 27, 27305},      {29, 58, 27327},     {60, 63, 27357},
    {65, 78, 27361},     {79, 85, 27376},     {87, 150, 27384},    {152, 168, 27448},   {169, 172, 43504},
    {173, 187, 27469},   {188, 202, 27488},   {204, 300, 27503},   {301, 321, 33650},   {323, 337, 33671},
    {339, 351, 33687},   {352, 353, 43500},   {354, 354, 43503},   {355, 355, 43502},   {356, 367, 43508},
    {369, 372, 43521},   {373, 373, 43530},   {374, 378, 43525},   {379, 387, 43531},   {388, 388, 43542},
    {389, 390, 43540},   {391, 391, 43544},   {392, 392, 43543},   {393, 397, 43545},   {398, 417, 43800},
    {419, 434, 43820},   {463, 474, 43836},   {476, 477, 43849},   {481, 482, 43854},   {485, 486, 43858},
    {489, 491, 43865},   {492, 493, 43863},   {495, 503, 43869},   {504, 511, 43880},   {512, 520, 43889},
    {521, 537, 43920},   {538, 538, 43938},   {539, 539, 43937},   {540, 550, 43939},   {551, 558, 44430},
    {559, 559, 44533},   {560, 561, 44531},   {562, 563, 44534},
};
const char* const FlagColumns[8] = {"FLAGS01", "FLAGS02", "FLAGS03", "FLAGS04",
                                    "FLAGS05", "FLAGS06", "FLAGS07", "FLAGS08"};
}

QVObjDIRITTI::QVObjDIRITTI(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    SetTableName("DIRITTI", true);
    Column(0, "UTENTE", UTENTE);
    for (int k = 0; k < 8; ++k) Column(0, FlagColumns[k], FLAGS[k]);
    Column(0, "PRIV_IA", PRIV_IA, "0");
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "QVF1", QVF1, "N");
    Column(0, "CODAGENTE", CODAGENTE);
    Column(0, "PRIV_RPT", PRIV_RPT, "0");
    Column(0, "MYFLAGS", MYFLAGS);
    Indexes({{"CDIRITTI", "CREATE INDEX CDIRITTI ON DIRITTI (UTENTE)", &UniqueIndexes}});
    ClearRecord();
    LoadRightNames();
}

void QVObjDIRITTI::LoadRightNames() {
    for (const NameRun& run : NameRuns)
        for (int slot = run.firstSlot; slot <= run.lastSlot; ++slot)
            std::snprintf(names_[slot], sizeof names_[slot], "%s",
                          GetMessageText(static_cast<unsigned short>(run.firstMessage + slot - run.firstSlot)));
}

bool QVObjDIRITTI::HasRight(int n) const {
    if (n < 0 || n >= RightCount) return false;
    const char* flags = FLAGS[n / 128];
    size_t position = static_cast<size_t>(n % 128);
    return std::strlen(flags) > position && flags[position] == 'S';
}

void QVObjDIRITTI::SetFlag(char* flags, int position, char value) {
    size_t length = std::strlen(flags);
    if (length <= static_cast<size_t>(position)) {
        std::memset(flags + length, ' ', static_cast<size_t>(position) + 1 - length);
        flags[position + 1] = '\0';
    }
    flags[position] = value;
}

void QVObjDIRITTI::SetRight(int n, bool granted) {
    if (n >= 0 && n < RightCount)
        SetFlag(FLAGS[n / 128], n % 128, granted ? 'S' : ' ');
    else if (n >= FirstExtraRight && n <= LastExtraRight)
        SetFlag(MYFLAGS, n - FirstExtraRight, ' ');
}

const char* QVObjDIRITTI::GetRightName(int n) const {
    return n >= 0 && n < NamedRights ? names_[n] : nullptr;
}

int QVObjDIRITTI::FindRightByName(const char* name) const {
    if (!name) return -1;
    for (int slot = 0; slot < NamedRights; ++slot)
        if (std::strncmp(names_[slot], name, 30) == 0) return slot;
    return -1;
}

bool QVObjDIRITTI::FindByCode(const char* code) {
    return SelectWhere(SqlCondition("UTENTE='%s'", code ? code : ""), true);
}

bool QVObjDIRITTI::BrowseRange(const char* text, const char* text2, int kind) {
    const char* first = text ? text : "";
    switch (kind) {
    case 0:
        return SelectWhere(SqlCondition("QVF1='S' AND UTENTE<>'%s'", first), false);
    case 1: {
        SqlCondition condition("UTENTE>='%s'", first);
        condition.AddIfGiven(" AND UTENTE<='%s'", text2);
        return SelectWhere(condition, false);
    }
    case 2:
        return SelectWhere(SqlCondition("UTENTE<>'%s' ORDER BY UTENTE", first), false);
    default:
        return false;
    }
}
