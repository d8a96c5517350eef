#pragma once
#include "SampleRecord.h"
#include "support/DbTest.h"

// The database fixture with the sample table TESTART already created.
class SampleTableTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (HasFatalFailure()) return;
        SampleRecord table(Db());
        ASSERT_TRUE(table.CreateTable(0));
    }
};
