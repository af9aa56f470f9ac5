// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the application object's profile lines: the exact lines after repeated and widened
// steps on either clock, and where the first interval starts.
#include "CTarvikApp.h"

#include "Registry/APreferenceStore.h"

#include "Source/ProgramResourcesTest.h"
#include "support/TestSupport.h"

#include "core/TestHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The wall clock and the tick count of the fixed test clock run apart by this much.
constexpr LONGLONG kWallStart = 1700000000000;
constexpr ULONGLONG kTickStart = 5000;

class CTarvikAppProfileTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        AfxSetTestClock(kWallStart, kTickStart);
        ASSERT_TRUE(tarvik::test::WriteFile(tarvik::test::SettingsFolder() + "/preference.xml", "<Dialog/>"));
        m_pStore = std::make_unique<APreferenceStore>(CString(tarvik::test::SettingsFolder().c_str()));
        m_pApp = std::make_unique<CTarvikApp>();
        m_pApp->SetPreferenceStore(m_pStore.get());
    }
    void TearDown() override
    {
        m_pApp.reset();
        m_pStore.reset();
        AfxResetTestClock();
        ProgramResourcesTest::TearDown();
    }
    void SetMilliseconds(bool bOn) { m_pStore->GetSettings().m_sProfileInMilliseconds = bOn ? "1" : "0"; }
    // Moves the wall clock by nWall and the tick count by nTicks from where they stand.
    void Advance(LONGLONG nWall, ULONGLONG nTicks)
    {
        m_nWall += nWall;
        m_nTicks += nTicks;
        AfxSetTestClock(m_nWall, m_nTicks);
    }
    std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        const CStringArray& profile = m_pApp->GetProfileLines();
        for (INT_PTR i = 0; i < profile.GetSize(); ++i)
            lines.emplace_back(profile[i]);
        return lines;
    }

    std::unique_ptr<APreferenceStore> m_pStore;
    std::unique_ptr<CTarvikApp> m_pApp;
    LONGLONG m_nWall = kWallStart;
    ULONGLONG m_nTicks = kTickStart;
};

TEST_F(CTarvikAppProfileTest, RepeatedStepsSumUpInEitherClockMode)
{
    for (bool bMilliseconds : {true, false})
    {
        SCOPED_TRACE(bMilliseconds ? "milliseconds" : "ticks");
        SetMilliseconds(bMilliseconds);
        m_pApp->ResetProfile();
        // Intervals 10, 20 and 30 at one position and 5 at another, on the clock of the mode;
        // the other clock moves by other amounts, which must not show.
        for (const auto& [nInterval, key] :
             {std::pair<int, const char*>{10, "12"}, {5, "14"}, {20, "12"}, {30, "12"}})
        {
            if (bMilliseconds)
                Advance(nInterval, nInterval * 7 + 1);
            else
                Advance(nInterval * 7 + 1, nInterval);
            m_pApp->ProfileStep("SCOTT", "PKG_ORDERS", "2", key);
        }
        EXPECT_EQ(Lines(),
                  (std::vector<std::string>{
                      "                      SCOTT.PKG_ORDERS,2-        14-         5-         5-         1",
                      "                      SCOTT.PKG_ORDERS,2-        12-        60-        20-         3",
                  }));
        EXPECT_EQ(m_pApp->GetProfileFresh(), 1);
    }
}

TEST_F(CTarvikAppProfileTest, StepWithoutFirstOrSecondTextOnlyRestartsTheInterval)
{
    SetMilliseconds(true);
    m_pApp->ResetProfile();
    Advance(100, 100);
    m_pApp->ProfileStep("", "PKG", "1", "3");
    Advance(7, 7);
    m_pApp->ProfileStep("SCOTT", "", "1", "3");
    Advance(4, 4);
    m_pApp->ProfileStep("SCOTT", "PKG", "1", "3");
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "                             SCOTT.PKG,1-         3-         4-         4-         1"}));
}

// The numbers of a line that a long location widened were read at the fixed columns, which
// there hold part of the key and of the first time, so the second visit summed wrong values.
TEST_F(CTarvikAppProfileTest, WidenedLinesAreMatchedByTheirFirst51CharactersAndSumRight)
{
    for (bool bMilliseconds : {true, false})
    {
        SCOPED_TRACE(bMilliseconds ? "milliseconds" : "ticks");
        SetMilliseconds(bMilliseconds);
        m_pApp->ResetProfile();
        const CString strOwner = "APPLICATION_OWNER_SCHEMA";
        const CString strUnit = "ORDER_PROCESSING_BODY";
        // Location "APPLICATION_OWNER_SCHEMA.ORDER_PROCESSING_BODY,2": 48 characters.
        auto step = [&](int nInterval, const char* key)
        {
            Advance(nInterval, nInterval);
            m_pApp->ProfileStep(strOwner, strUnit, "2", key);
        };
        step(15, "120");
        EXPECT_EQ(Lines(),
                  (std::vector<std::string>{"APPLICATION_OWNER_SCHEMA.ORDER_PROCESSING_BODY,2-       120-"
                                            "        15-        15-         1"}));
        // Another key with the same first 51 characters counts as the same position.
        step(25, "121");
        EXPECT_EQ(Lines(), (std::vector<std::string>{"APPLICATION_OWNER_SCHEMA.ORDER_PROCESSING_BODY,2-  -"
                                                     "        40-        20-         2"}));
        step(5, "120");
        EXPECT_EQ(Lines(), (std::vector<std::string>{"APPLICATION_OWNER_SCHEMA.ORDER_PROCESSING_BODY,2-  -"
                                                     "        45-        15-         3"}));
    }
}

TEST_F(CTarvikAppProfileTest, AfterAResetInTickModeTheFirstIntervalRunsFromTheReset)
{
    SetMilliseconds(false);
    Advance(100000, 100000);
    m_pApp->ResetProfile();
    Advance(3, 3);
    m_pApp->ProfileStep("SCOTT", "EMP_TRG", "3", "1");
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "                         SCOTT.EMP_TRG,3-         1-         3-         3-         1"}));
    // A second reset empties the lines and marks the profile fresh again.
    Advance(50, 50);
    m_pApp->ResetProfile();
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(m_pApp->GetProfileFresh(), 1);
    Advance(8, 8);
    m_pApp->ProfileStep("SCOTT", "EMP_TRG", "3", "1");
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "                         SCOTT.EMP_TRG,3-         1-         8-         8-         1"}));
}

TEST_F(CTarvikAppProfileTest, WithoutAResetTheFirstIntervalRunsFromTheStartOfTheProgram)
{
    SetMilliseconds(false);
    Advance(40, 40);
    m_pApp->ProfileStep("SCOTT", "EMP_TRG", "3", "1");
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "                         SCOTT.EMP_TRG,3-         1-        40-        40-         1"}));
}
} // namespace
