#include "TransactionScope.h"

#include "QVDbase.h"

TransactionScope::TransactionScope(QVDbase* connection) : connection_(connection) {
    if (!connection_ || !connection_->IsConnected() || !connection_->TransactionsUsable()) return;
    if (connection_->TransactionsEnabled() && connection_->InTransaction()) {
        kind_ = Kind::Joined;
        return;
    }
    bool switched = !connection_->TransactionsEnabled();
    if (switched) connection_->EnableTransactions(true);
    if (connection_->BeginTransaction()) {
        kind_ = switched ? Kind::Own : Kind::Program;
        return;
    }
    if (switched) connection_->EnableTransactions(false);
}

TransactionScope::~TransactionScope() {
    if (!ended_) Rollback();
}

bool TransactionScope::Commit() {
    if (ended_) return false;
    ended_ = true;
    if (kind_ != Kind::Own) return true;
    bool committed = connection_->CommitTransaction();
    if (!committed) connection_->RollbackTransaction();
    End();
    return committed;
}

void TransactionScope::Rollback() {
    if (ended_) return;
    ended_ = true;
    if (!Owned()) return;
    connection_->RollbackTransaction();
    End();
}

void TransactionScope::End() {
    if (kind_ == Kind::Own) connection_->EnableTransactions(false);
}
