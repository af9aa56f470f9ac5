// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the template reader: each of the kinds 1 to 6 fills the tree with its two folder
// labels, the images and the key suffixes, sorted by name; kind 7 leaves the tree as it is; a
// load started while another reader still fills the tree leaves only its own scripts; missing
// bindings give plain labels; binding data gives its accelerator flags and key code.
#include "DockableWindow/CUIThreadReadTemplates.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Dialogs/AAdaptorKeyManager.h"
#include "DockableWindow/ATemplateTreeCtrl.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceStore.h"
#include "DockableWindow/CUIThreadReadTemplatesTestHooks.h"
#include "DockableWindow/TemplateTreeTestSupport.h"
#include "support/TestSupport.h"

#include "core/Registry.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace
{
// The two folder settings of each kind, 1 to 7.
CString APreferenceSettings::*const kFolders[][2] = {
    {&APreferenceSettings::m_sOraclePrivateTemplates, &APreferenceSettings::m_sOracleTeamTemplates},
    {&APreferenceSettings::m_sMySQLPrivateTemplates, &APreferenceSettings::m_sMySQLTeamTemplates},
    {&APreferenceSettings::m_sVelocisPrivateTemplates, &APreferenceSettings::m_sVelocisTeamTemplates},
    {&APreferenceSettings::m_sInterbasePrivateTemplates, &APreferenceSettings::m_sInterbaseTeamTemplates},
    {&APreferenceSettings::m_sPostgreSQLPrivateTemplates, &APreferenceSettings::m_sPostgreSQLTeamTemplates},
    {&APreferenceSettings::m_sMSSQLPrivateTemplates, &APreferenceSettings::m_sMSSQLTeamTemplates},
    {&APreferenceSettings::m_sDB2PrivateTemplates, &APreferenceSettings::m_sDB2TeamTemplates},
};

class CUIThreadReadTemplatesTest : public TemplateTreeTest
{
protected:
    CUIThreadReadTemplatesTest() : TemplateTreeTest("readtemplates") {}

    void SetUp() override
    {
        TemplateTreeTest::SetUp();
        // Kind k: private folder k-private with P.bas, N.txt and a.bas; team folder k-team with
        // R/T.bas. The files are written out of order; the listing is sorted.
        APreferenceSettings& settings = m_pFrame->GetPreferenceStore()->GetSettings();
        for (int nKind = 1; nKind <= 7; ++nKind)
        {
            const std::string base = m_folder + "/" + std::to_string(nKind);
            ASSERT_EQ(std::system(("mkdir -p '" + base + "-private' '" + base + "-team/R'").c_str()), 0);
            for (const char* file : {"-private/P.bas", "-private/N.txt", "-private/a.bas", "-team/R/T.bas"})
                ASSERT_TRUE(tarvik::test::WriteFile(base + file, "PRINT 1\n"));
            settings.*kFolders[nKind - 1][0] = (base + "-private").c_str();
            settings.*kFolders[nKind - 1][1] = (base + "-team").c_str();
        }
    }
    void TearDown() override
    {
        SetReadTemplatesInsertHookForTest({});
        TemplateTreeTest::TearDown();
    }
    // The items kind nKind's folders give, with the key text of P.bas.
    std::vector<std::string> Expected(int nKind, const std::string& keySuffix)
    {
        const std::string priv = CUIThreadReadTemplates::GetFolderLabel(TRUE, nKind);
        const std::string team = CUIThreadReadTemplates::GetFolderLabel(FALSE, nKind);
        return {priv + " [43]", priv + "/a [179]", priv + "/N [56]",   priv + "/P" + keySuffix + " [179]",
                team + " [43]", team + "/R [43]",  team + "/R/T [180]"};
    }
};
} // namespace

TEST_F(CUIThreadReadTemplatesTest, EachKindFillsTheTreeWithItsLabelsImagesAndKeys)
{
    const char* const labels[][2] = {
        {"Oracle Private Templates", "Oracle Team templates"},
        {"MySQL Private Templates", "MySQL Team Templates"},
        {"Birdstep Private Templates", "Birdstep Team Templates"},
        {"Interbase Private Templates", "Interbase Team Templates"},
        {"PostgreSQL Private Templates", "PostgreSQL Team Templates"},
        {"MSSQL Private Templates", "MSSQL Team Templates"},
    };
    for (int nKind = 1; nKind <= 6; ++nKind)
    {
        EXPECT_STREQ(CUIThreadReadTemplates::GetFolderLabel(TRUE, nKind), labels[nKind - 1][0]);
        EXPECT_STREQ(CUIThreadReadTemplates::GetFolderLabel(FALSE, nKind), labels[nKind - 1][1]);
        // N.txt is looked up under N.bas; P.bas under its own name.
        const std::string priv = m_folder + "/" + std::to_string(nKind) + "-private/";
        SetBinding((priv + "P.bas").c_str(), " CTRL  SHIFT 116");
        SetBinding((priv + "N.bas").c_str(), " ALT 65");
        Load(nKind);
        std::vector<std::string> expected = Expected(nKind, " - Ctrl+Shift+F5");
        expected[2] = std::string(labels[nKind - 1][0]) + "/N - Alt+A [56]";
        EXPECT_EQ(Items(), expected) << "kind " << nKind;
        EXPECT_EQ(m_pTree->GetServerKind(), nKind);
    }
    EXPECT_EQ(CUIThreadReadTemplates::GetFolderLabel(TRUE, 7), nullptr);
    EXPECT_EQ(CUIThreadReadTemplates::GetFolderLabel(FALSE, 0), nullptr);
}

TEST_F(CUIThreadReadTemplatesTest, KindSevenAndUnknownKindsLeaveTheTreeAsItIs)
{
    Load(5);
    const std::vector<std::string> before = Items();
    ASSERT_EQ(before, Expected(5, ""));
    for (int nKind : {7, 42})
    {
        Load(nKind);
        EXPECT_EQ(Items(), before) << "kind " << nKind;
    }
}

TEST_F(CUIThreadReadTemplatesTest, WithoutTheBindingsKeyTheLabelsHaveNoKeys)
{
    SetBinding((m_folder + "/1-private/P.bas").c_str(), " CTRL 113");
    Load(1);
    ASSERT_EQ(Items(), Expected(1, " - Ctrl+F2"));
    ASSERT_EQ(RegDeleteTree(HKEY_LOCAL_MACHINE, AAdaptorKeyManager::kKeysKey), ERROR_SUCCESS);
    Load(1);
    EXPECT_EQ(Items(), Expected(1, ""));
}

// Two readers used to fill one tree at once, the tree then holding the scripts of both kinds.
TEST_F(CUIThreadReadTemplatesTest, ALoadStartedWhileAReaderFillsTheTreeLeavesOnlyItsScripts)
{
    std::mutex lock;
    std::condition_variable changed;
    int nHeldLoad = -1; // the load whose reader waits after its first item
    bool bReleased = false;
    Load(3);
    const int nFirstLoad = m_pTree->GetLoadNumber() + 1;
    SetReadTemplatesInsertHookForTest(
        [&](int nLoad)
        {
            if (nLoad != nFirstLoad)
                return;
            std::unique_lock<std::mutex> guard(lock);
            nHeldLoad = nLoad;
            changed.notify_all();
            changed.wait(guard, [&] { return bReleased; });
        });
    m_pTree->LoadTemplates(FALSE, 1, nullptr);
    ASSERT_EQ(m_pTree->GetLoadNumber(), nFirstLoad);
    // The first reader has put its private root into the tree and waits.
    ASSERT_TRUE(AfxPumpTestEventsUntil(
        [&]
        {
            std::lock_guard<std::mutex> guard(lock);
            return nHeldLoad == nFirstLoad;
        },
        INFINITE));
    EXPECT_EQ(Items(), (std::vector<std::string>{"Oracle Private Templates [43]"}));
    m_pTree->LoadTemplates(FALSE, 2, nullptr);
    {
        std::lock_guard<std::mutex> guard(lock);
        bReleased = true;
    }
    changed.notify_all();
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return !m_pTree->IsLoading(); }, INFINITE));
    EXPECT_EQ(Items(), Expected(2, ""));
    EXPECT_EQ(m_pTree->GetServerKind(), 2);
}

TEST(CUIThreadReadTemplatesKeyTest, BindingDataGivesItsFlagsAndKeyCode)
{
    const struct
    {
        const char* data;
        BYTE fVirt;
        WORD wKey;
    } cases[] = {
        {" CTRL  SHIFT 116", 12, 116},
        {" ALT  CTRL  SHIFT 65", 0x1C, 65},
        {" ALT 113", 0x10, 113},
        {"120", 0, 120},
    };
    for (const auto& c : cases)
    {
        BYTE fVirt = 0xFF;
        WORD wKey = 0;
        CUIThreadReadTemplates::ParseHotKey(c.data, fVirt, wKey);
        EXPECT_EQ(fVirt, c.fVirt) << c.data;
        EXPECT_EQ(wKey, c.wKey) << c.data;
    }
    EXPECT_STREQ(AAdaptorKeyManager::GetHotKeyText(12, 116), "Ctrl+Shift+F5");
}
