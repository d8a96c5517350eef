// The customer and supplier master opened through its menu command with the company's options.
#include "CustomerMasterFixture.h"

#include "app/LauncherRegistry.h"
#include "partners-windows/RegisterPartnersWindows.h"

namespace {

TEST_P(CustomerMasterTest, OpensThroughItsMenuCommand) {
    LauncherRegistry& registry = LauncherRegistry::Program();
    registry.RemoveFactory("QVWCustomerMaster");
    EXPECT_FALSE(registry.IsBuilt(5022)) << "without its factory the command stays greyed";
    RegisterPartnersWindows(registry);
    ASSERT_TRUE(registry.IsBuilt(5022));
    window = dynamic_cast<QVWCustomerMaster*>(registry.Launch(5022));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetTabCount(), QVWCustomerMaster::PageCount);
    EXPECT_EQ(window->GetTitle(), Text(5773));
    EXPECT_TRUE(window->Radio("RadCustomer")->GetValue());
    EXPECT_TRUE(Trimmed(window->Field("Code")->GetText()).empty());
    registry.RemoveFactory("QVWCustomerMaster");
}

}  // namespace
