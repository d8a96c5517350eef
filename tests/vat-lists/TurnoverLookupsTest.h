#pragma once
// The lookup records the turnover record is given (VAT rates, VAT document types, foreign states),
// their tables created for each test and released before the test's connection.
#include "support/RecordTest.h"
#include "tables/QVObjSTATIEST.h"
#include "tables/QVObjTIDOIVA.h"
#include "warehouse/QVObjTABIVA.h"

#include <memory>

class TurnoverLookupsTest : public RecordTest {
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        if (HasFatalFailure())
            return;
        rates_ = std::make_unique<QVObjTABIVA>(Db());
        types_ = std::make_unique<QVObjTIDOIVA>(Db());
        states_ = std::make_unique<QVObjSTATIEST>(Db());
        ASSERT_TRUE(rates_->CreateTable(0));
        ASSERT_TRUE(types_->CreateTable(0));
        ASSERT_TRUE(states_->CreateTable(0));
    }
    void TearDown() override
    {
        // the lookups go before their connection
        rates_.reset();
        types_.reset();
        states_.reset();
        RecordTest::TearDown();
    }
    std::unique_ptr<QVObjTABIVA> rates_;
    std::unique_ptr<QVObjTIDOIVA> types_;
    std::unique_ptr<QVObjSTATIEST> states_;
};
