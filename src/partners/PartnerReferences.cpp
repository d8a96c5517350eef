#include "PartnerReferences.h"

#include "TablePresence.h"

#include "db/SqlCondition.h"
#include "warehouse/QVObjCount.h"

namespace {
// The shipping addresses have no message of their own in the books: the window's texts.
constexpr int AddressesUse1 = 64656;
constexpr int AddressesUse2 = 64657;
}  // namespace

PartnerReferences::PartnerReferences(bool withContactTables) {
    tables_ = {
        {"MOVCO", "SOTTOCONTO", {5852, 5853, 5854}},
        {"TESDOCUM", "CLI_FOR", {5855, 5853, 5854}},
        {"CONPARVE", "CLIENTE", {5856, 5857, 5858}},
        {"ARTIFORN", "FORNITORE", {5859, 5860, 5861}},
        {"AGENTI", "CODFORNITO", {5862, 5863, 5861}},
        {"VETTORI", "CODFORNITO", {5862, 5864, 5861}},
    };
    if (withContactTables) {
        tables_.push_back({"TABRIAZ", "CODCF", {5865, 5866, 5861}});
        tables_.push_back({"INVII", "CODCF", {49773, 49774, 49775}});
        tables_.push_back({"INDSPED", "CODCF", {AddressesUse1, AddressesUse2, 5861}});
    }
    tables_.push_back({"INTRA", "CLI_FOR", {5865, 5867, 5861}});
}

PartnerReferences::Result PartnerReferences::Check(QVDbase* company, const std::string& code) const {
    for (const Table& table : tables_) {
        const long rows = CountRows(company, table.table, table.column, code);
        if (rows < 0) return {Outcome::Failed, &table};
        if (rows > 0) return {Outcome::Used, &table};
    }
    return {};
}

long PartnerReferences::CountRows(QVDbase* company, const char* table, const char* column, const std::string& code) {
    if (TablePresence::Of(company, table) == TablePresence::State::Absent) return 0;
    QVObjCount count(company, table, "*", false);
    return count.GetCount(SqlCondition("%s='%s'", column, code.c_str()));
}
