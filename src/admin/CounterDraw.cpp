#include "CounterDraw.h"

#include "QVObjQVCONFIG.h"
#include "db/QVDbase.h"

long CounterDraw::Next(QVDbase* db, long code) {
    if (!db) return -1;
    const bool joined = db->InTransaction();
    if (!joined) db->BeginTransaction();
    long number = -1;
    {
        QVObjQVCONFIG counter(db);
        number = counter.GetNumber(code);
    }
    if (!joined && db->InTransaction()) {
        if (number < 0 || !db->CommitTransaction()) {
            db->RollbackTransaction();
            number = -1;
        }
    }
    return number;
}
