// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the program's handlers for the connection layer: a connection's error reaches the
// user as the program's message box, and the data folder follows the XMLPath setting.
#include "AProgramConnectionServices.h"

#include "Connection/AConnectionServices.h"
#include "Registry/ARegistry.h"

#include "support/TestSupport.h"
#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"

#include <gtest/gtest.h>

namespace
{
class AProgramConnectionServicesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR);
        m_previous = AConnectionServices::Installed();
        AProgramConnectionServices::Install();
        AfxClearMessageBoxRecords();
    }
    void TearDown() override { AConnectionServices::Install(m_previous); }

    AConnectionServices::Handlers m_previous;
};
} // namespace

TEST_F(AProgramConnectionServicesTest, ConnectionErrorsBecomeTheProgramsErrorBox)
{
    AConnectionServices::ShowError("Could not load library\nlibnothing.so");
    const auto& records = AfxGetMessageBoxRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].strText, "Could not load library\nlibnothing.so");
    EXPECT_EQ(records[0].strTitle, "TarvikSQL Error");
}

TEST_F(AProgramConnectionServicesTest, DataFolderFollowsXMLPathElseTheSettingsFolder)
{
    EXPECT_EQ(AConnectionServices::GetXMLPath().str(), tarvik::test::SettingsFolder());
    const std::string folder = tarvik::test::MakeTempFolder("data");
    ARegistry registry;
    ASSERT_NE(registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE), nullptr);
    ASSERT_TRUE(registry.WriteString("XMLPath", (folder + "/").c_str()));
    EXPECT_EQ(AConnectionServices::GetXMLPath().str(), folder);
}
