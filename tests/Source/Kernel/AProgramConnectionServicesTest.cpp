// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the program's handlers for the connection layer: a connection's error reaches the
// user as the program's message box, and the data folder follows the XMLPath setting.
#include "AProgramConnectionServices.h"

#include "Connection/AConnectionServices.h"
#include "AConnectionServicesRecorder.h"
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

// A connection may be made before the program starts its application object, and the recorder of
// the tests replaces only the boxes and trace: the program's workers, settings and hints are
// there from the moment the program is loaded, and stay under the recorder.
TEST(AProgramConnectionServicesLoadTest, WorkersSettingsAndHintsAreThereOnceTheProgramIsLoaded)
{
    const AConnectionServices::Handlers loaded = AConnectionServices::Installed();
    EXPECT_NE(loaded.stopWorkers, nullptr);
    EXPECT_NE(loaded.showObjectDescription, nullptr);
    EXPECT_NE(loaded.getOciMode, nullptr);
    EXPECT_NE(loaded.setDebugging, nullptr);
    EXPECT_NE(loaded.showHint, nullptr);
    // Without an application object the OCI8 preference is the shipped 1.
    EXPECT_EQ(AConnectionServices::GetOciMode(), 1);
    {
        AConnectionServicesRecorder recorder;
        EXPECT_EQ(AConnectionServices::Installed().stopWorkers, loaded.stopWorkers);
    }
}
