// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the FTP settings: the defaults an empty profile gives, values written and read back,
// and the preferences with their defaults (a connection time-out of "0" takes the default).
#include "Ftp/CFtpSettings.h"

#include "Registry/APreferenceSettings.h"

#include "ui/CWinApp.h"

#include <gtest/gtest.h>

namespace
{
// Holds the application object through which the settings reach the profile. Each test gets a new
// fixture, and the key is set in SetUp before a setting is read or written.
class CFtpSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { m_app.SetRegistryKey("Tarvik"); }
    CWinApp m_app;
};
} // namespace

TEST_F(CFtpSettingsTest, EmptyProfileGivesTheDefaults)
{
    EXPECT_EQ(CFtpSettings::GetLastSelectedSite(), 0);
    EXPECT_FALSE(CFtpSettings::GetDefaultUsePASVMode());
    EXPECT_EQ(CFtpSettings::GetDefaultRetries(), 3);
    EXPECT_EQ(CFtpSettings::GetDefaultRetryDelay(), 10);
    EXPECT_EQ(CFtpSettings::GetDefaultLocalPath(), "");
    EXPECT_EQ(CFtpSettings::GetEmailAddress(), "");
    EXPECT_EQ(CFtpSettings::GetSavePosition(), 1);
    EXPECT_EQ(CFtpSettings::GetTransferType(), 2);
    EXPECT_EQ(CFtpSettings::GetShowTransferManager(), 0);
    // Both placements follow one rule: with nothing stored, all five fields are -1, which tells
    // "not saved" from a real position such as 0.
    for (const CFtpSettings::Placement& placement :
         {CFtpSettings::GetFramePlacement(), CFtpSettings::GetTransferManagerPlacement()})
    {
        EXPECT_EQ(placement.nStatus, -1);
        EXPECT_EQ(placement.nTop, -1);
        EXPECT_EQ(placement.nLeft, -1);
        EXPECT_EQ(placement.nBottom, -1);
        EXPECT_EQ(placement.nRight, -1);
    }
}

TEST_F(CFtpSettingsTest, ValuesAreWrittenWhereTheyAreRead)
{
    CFtpSettings::SetLastSelectedSite(-1);
    EXPECT_EQ(CFtpSettings::GetLastSelectedSite(), -1);
    // GetProfileInt returns an unsigned value, so the stored -1 comes back as UINT(-1). The
    // default of 7 would appear if the setter had used another section or key.
    EXPECT_EQ(m_app.GetProfileInt("Settings", "LastSelectedSite", 7), UINT(-1));
    CFtpSettings::SetShowTransferManager(1);
    EXPECT_EQ(m_app.GetProfileInt("Settings", "ShowTransferManager", 0), 1u);
    CFtpSettings::SetViewStyle(59411);
    EXPECT_EQ(m_app.GetProfileInt("Settings", "ViewStyle", 0), 59411u);
    // The order is status, top, left, bottom, right, so the value expected under "FrameBottom" is
    // the fourth, 300.
    CFtpSettings::SetFramePlacement({1, 10, 20, 300, 400});
    EXPECT_EQ(m_app.GetProfileInt("Settings", "FrameBottom", 0), 300u);
    CFtpSettings::SetTransferManagerPlacement({3, 1, 2, 3, 4});
    const CFtpSettings::Placement manager = CFtpSettings::GetTransferManagerPlacement();
    EXPECT_EQ(manager.nStatus, 3);
    EXPECT_EQ(manager.nRight, 4);
    // This placement has a section of its own, apart from "Settings", and 2 is the third value
    // given above, the left edge.
    EXPECT_EQ(m_app.GetProfileInt("TransferManager", "WndLeft", 0), 2u);
    // Now the other way round: the values are written straight to the profile, and the getters
    // must find them under these names.
    ASSERT_TRUE(m_app.WriteProfileString("Settings", "DefaultLocalPath", "/home/ann/ftp"));
    ASSERT_TRUE(m_app.WriteProfileInt("Settings", "DefaultUsePASVMode", 1));
    EXPECT_EQ(CFtpSettings::GetDefaultLocalPath(), "/home/ann/ftp");
    EXPECT_TRUE(CFtpSettings::GetDefaultUsePASVMode());
}

TEST_F(CFtpSettingsTest, PreferencesTakeTheirDefaults)
{
    // The preference is stored as text. Empty, non-numeric, zero and negative values all give 30
    // seconds; 1 is the smallest value that is kept.
    struct Case
    {
        const char* value;
        int timeout;
    } cases[] = {{"", 30}, {"0", 30}, {"-5", 30}, {"abc", 30}, {"45", 45}, {"1", 1}};
    for (const Case& c : cases)
    {
        APreferenceSettings settings;
        settings.m_sFTP_ConnectionTimeout = c.value;
        EXPECT_EQ(CFtpSettings::GetConnectionTimeout(settings), c.timeout) << "'" << c.value << "'";
    }
    // Untouched preferences give the same retries and delay as an empty profile, 3 and 10.
    APreferenceSettings empty;
    EXPECT_EQ(CFtpSettings::GetRetries(empty), 3);
    EXPECT_EQ(CFtpSettings::GetRetryDelay(empty), 10);
    EXPECT_EQ(CFtpSettings::GetSimConnections(empty), 10);
    // Unlike the time-out, "0" is a real choice for these two and must not be replaced by the
    // defaults of 3 and 10.
    APreferenceSettings set;
    set.m_sFTP_Retries = "0";
    set.m_sFTP_SimConnections = "0";
    EXPECT_EQ(CFtpSettings::GetRetries(set), 0);
    EXPECT_EQ(CFtpSettings::GetSimConnections(set), 0); // no limit
    // An empty text, as in a preference that was not set, counts as off.
    EXPECT_TRUE(CFtpSettings::IsOn("1"));
    EXPECT_FALSE(CFtpSettings::IsOn("0"));
    EXPECT_FALSE(CFtpSettings::IsOn(""));
}
