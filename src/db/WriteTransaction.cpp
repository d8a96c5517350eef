#include "WriteTransaction.h"

#include "QVDbase.h"

WriteTransaction::WriteTransaction(QVDbase* connection) : connection_(connection) {
    if (!connection_ || !connection_->TransactionsUsable()) return;
    if (connection_->InTransaction()) {
        kind_ = Kind::Joined;
    } else if (connection_->TransactionsEnabled()) {
        if (connection_->BeginTransaction()) kind_ = Kind::Program;
    } else {
        connection_->SetDriverAutocommit(false);
        kind_ = Kind::Driver;
    }
}

WriteTransaction::~WriteTransaction() {
    if (!ended_) Abandon();
}

bool WriteTransaction::Complete() {
    if (ended_) return true;
    ended_ = true;
    if (kind_ != Kind::Driver || connection_->EndDriverTransaction(true)) return true;
    connection_->EndDriverTransaction(false);
    connection_->SetDriverAutocommit(true);
    return false;
}

void WriteTransaction::Abandon() {
    if (ended_) return;
    ended_ = true;
    if (kind_ == Kind::Program) connection_->RollbackTransaction();
    if (kind_ != Kind::Driver) return;
    connection_->EndDriverTransaction(false);
    connection_->SetDriverAutocommit(true);
}
