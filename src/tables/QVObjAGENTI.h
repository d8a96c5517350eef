#pragma once
#include "db/QVTableRecord.h"

#include <memory>

class QVObjCFVEN;
class QVObjCLIFO;

// The sales agents (table AGENTI), each registered as a supplier: the class keeps the supplier's
// name and contact data beside the row, restricts the agents' search to one area manager's agents,
// answers the agents window's checks and computes the commission due on a partly collected item.
class QVObjAGENTI : public QVTableRecord {
public:
    static constexpr int ObjectId = 10056;

    QVObjAGENTI(QVDbase* connection, bool numericSupplierCodes, int supplierCodeWidth);
    ~QVObjAGENTI() override;

    // Key 0 (and 1): the agents from the code, of the area manager's area when the filter is set
    // (the area manager's own row included).
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    // The next agent, with its supplier's name and phone.
    bool Fetch() override;
    // One line an agent; with the commission maturation the agents, an empty line and the legend of
    // the collection codes, true only with the last.
    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override;

    // The area manager whose agents the browse lists; empty: every agent.
    void SetAreaManagerFilter(const char* code);
    // Whether another agent than agentCode has the supplier; true for an empty supplier code and
    // when the agents cannot be read (the layer has shown the error).
    bool IsSupplierUsedByOther(const char* supplierCode, const char* agentCode);
    bool DeleteAgent();
    // Whether no agent reports to the area manager; false when the agents cannot be read.
    bool HasNoAreaAgents(const char* areaManagerCode);
    // The commission due on an item of the agent: collected amounts firstAmount and secondAmount of
    // total, full commission; settled tells that the no-difference rule 1 applied.
    double ComputeCommissionDue(const char* agentCode, double firstAmount, double total, double secondAmount,
                                double commission, bool& settled);

    char CODICE[6];
    char CODFORNITO[11];
    char CODCAPOZON[6];
    double PERCPROVVI;
    char CAP_ZON_SN[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char MATURAT_SN[2];
    char NOPAGLIQPR[2];
    double NOPAGPERAC;
    char SIPAGLIQPR[2];
    double SIPAGPERAC;
    // The supplier's data: CLIFO.RAGIONESOC, PTEL, TEL; CFVEN.INTERNETL, E_MAILL.
    char SupplierName[51];
    char SupplierPhonePrefix[11];
    char SupplierPhone[31];
    char SupplierWeb[65];
    char SupplierEmail[65];

private:
    // Copies the supplier's name and phone of CODFORNITO; empties them when it is missing.
    void CopySupplier();
    void ClearSupplierFields();
    bool PrintAgent(char* buffer);
    void PercentText(double value, char* text) const;

    std::unique_ptr<QVObjCLIFO> suppliers_;
    std::unique_ptr<QVObjCFVEN> supplierData_;
    char areaManager_[6] = "";
    bool maturation_ = false;
    int printState_ = 0;
};
