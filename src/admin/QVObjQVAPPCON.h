#pragma once
#include "QVObjConfigTable.h"

// The application's switches and common counters (table QVAPPCON of the common database).
class QVObjQVAPPCON : public QVObjConfigTable {
public:
    static constexpr int ObjectId = 10124;

    explicit QVObjQVAPPCON(QVDbase* connection);

    const char* GetBrowseTitle() override;

    // The unique-index switch of common data (row 10000 of QVAPPCON), set at start-up; the
    // tables of the common database build their indexes by it.
    static void SetUniqueIndex(bool on);
    static bool IsUniqueIndex();

    // The rows a new common database receives.
    static const QVConfigurationRow* Defaults(int& count);

protected:
    const QVConfigurationRow* DefaultRows(int& count) const override;
    bool UniqueIndex() const override;
};
