// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the main frame's database, project and language commands with recording nodes in the
// started program: Sessions on a PostgreSQL node, Create database off MySQL, Drop database,
// Properties, Save, and the language commands with their check marks, stored value and a refused
// registry write.
#include "CMainFrame.h"

#include "AWorkTree.h"
#include "CStateCmdUI.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/ARegistry.h"
#include "TreeNodeTestSupport.h"

#include "AFakeConnection.h"
#include "support/TestSupport.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
// A recording node that also records its Properties.
class APropertiesNode : public ARecordingNode
{
public:
    // Goes into the same shared list as the base node's events, so one comparison covers the order
    // and the kind of calls across nodes.
    void OnProperties() override { Events().push_back("properties " + std::string(GetName().GetString())); }
};

// Sends frame commands to recording nodes and checks what they leave behind: node events, message
// boxes, tree elements, the project file and the stored language. Message boxes are answered by a
// hook, so no test waits for a user.
class DatabaseCommandsTest : public TreeNodeTest
{
protected:
    void SetUp() override
    {
        TreeNodeTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the code below would use an application that may not be set up.
        if (HasFatalFailure())
            return;
        m_pMain = m_app->GetMainFrame();
        AfxSetMessageBoxHook(
            [this](LPCTSTR text, LPCTSTR, UINT nType)
            {
                m_boxes.emplace_back(text);
                // The mask drops icon and default-button bits: MB_YESNO with MB_ICONQUESTION is
                // 0x24, which masks to 4, not MB_OK, and so is answered with IDYES. Confirmations
                // are thus always accepted.
                return (nType & MB_TYPEMASK) == MB_OK ? IDOK : IDYES;
            });
    }
    void TearDown() override
    {
        // Both hooks go before the base teardown, since their lambdas refer to this fixture or to
        // locals of the test.
        AfxSetModalLoopHook({});
        AfxSetMessageBoxHook({});
        TreeNodeTest::TearDown();
    }
    APropertiesNode* Node(const char* pszName, ATreeElement* pParent, int nType,
                          AConnection* pConnection = nullptr)
    {
        auto* pNode = new APropertiesNode;
        pNode->SetName(pszName);
        pNode->SetObjectName(pszName);
        pNode->SetElementType(nType);
        if (pConnection)
            pNode->SetConnection(pConnection);
        // Insertion comes before AddElement, which needs the tree item it creates. EXPECT is used
        // because ASSERT cannot return from a function with a result.
        EXPECT_TRUE(pNode->InsertIntoTree(m_pTree, pParent));
        m_pWorkBar->AddElement(pNode, pNode->GetTreeItem());
        return pNode;
    }
    void Select(ATreeElement* pNode)
    {
        // Sets the tree's selection and the work bar's active element together, so a command finds
        // the same node whichever of the two it consults.
        m_pTree->SelectItem(pNode->GetTreeItem());
        m_pWorkBar->SetActiveElement(pNode->GetTreeItem());
    }
    void Command(UINT nId)
    {
        // Enabled first so that a disabled state left from earlier does not decide the outcome;
        // the tests are about what the handler itself does.
        m_pMain->SetCommandEnabled(nId, TRUE);
        m_pMain->SendMessage(WM_COMMAND, nId);
    }
    CStateCmdUI Update(UINT nId)
    {
        CStateCmdUI state(nId);
        // TRUE disables a command that has no handler, so an enabled result also shows that one
        // exists.
        state.DoUpdate(m_pMain, TRUE);
        return state;
    }
    static CString StoredLanguage()
    {
        // Reads the registry afresh rather than asking the application, so it shows what was
        // really written. A key that cannot be opened gives an empty string.
        ARegistry registry;
        CString value;
        if (registry.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_READ))
            registry.ReadString("Language", value);
        return value;
    }

    CMainFrame* m_pMain = nullptr;
    std::vector<std::string> m_boxes;
};
} // namespace

TEST_F(DatabaseCommandsTest, SessionsAndCreateDatabaseOnAnotherKindDoNothing)
{
    AFakeConnection postgres(DBKIND_POSTGRESQL, "PostgreSQL");
    Select(Node("pg", nullptr, 600, &postgres));
    CMDIChildWnd* pBefore = m_pMain->MDIGetActive();
    BOOL bDialog = FALSE;
    AfxSetModalLoopHook(
        [&bDialog](CWnd* pWnd)
        {
            // Records the dialog and cancels it at once, so one opened by mistake fails the check
            // below instead of blocking the run.
            bDialog = TRUE;
            pWnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    Command(32934);
    Command(32929);
    EXPECT_EQ(m_pMain->MDIGetActive(), pBefore) << "no session window for PostgreSQL";
    EXPECT_FALSE(bDialog) << "no create dialog off MySQL";
    EXPECT_TRUE(postgres.Events().empty());
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(DatabaseCommandsTest, DropDatabaseRemovesTheNodeAfterYesAndPropertiesReachTheActiveNode)
{
    AFakeConnection mysql(DBKIND_MYSQL, "MySQL");
    APropertiesNode* pRoot = Node("server", nullptr, 300, &mysql);
    APropertiesNode* pDatabase = Node("shop", pRoot, 302);
    Select(pDatabase);
    // The list is shared by all nodes, so it is emptied to leave only what the next command
    // causes.
    ARecordingNode::Events().clear();
    Command(8822);
    EXPECT_EQ(ARecordingNode::Events(), (std::vector<std::string>{"properties shop"}));

    ARecordingNode::Events().clear();
    Command(32930);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(m_boxes[0].find("shop"), std::string::npos) << m_boxes[0];
    EXPECT_EQ(ARecordingNode::Events(), (std::vector<std::string>{"drop shop"}));
    // The pointer serves only as a search key here; it must not be dereferenced once the node has
    // been removed.
    EXPECT_EQ(m_pWorkBar->FindElement(pDatabase), nullptr) << "the dropped database's node went";
    EXPECT_EQ(m_pWorkBar->FindElement(pRoot), pRoot);
}

TEST_F(DatabaseCommandsTest, SaveSavesTheProjectWhenNoViewTakesIt)
{
    const std::string folder = tarvik::test::SettingsFolder();
    const CString path = CString(folder.c_str()) + "/saved.all";
    m_pWorkBar->SetProjectName(path);
    m_pWorkBar->SetProjectFileFlag(1);
    // Proves the file is absent beforehand, so its existence afterwards can only come from the
    // command.
    ASSERT_FALSE(std::filesystem::exists(path.GetString()));
    Command(32857);
    EXPECT_TRUE(m_pWorkBar->IsProjectSaved());
    EXPECT_TRUE(std::filesystem::exists(path.GetString()));
    EXPECT_NE(Update(8874).m_bEnabled, FALSE) << "syntax-file management is always enabled";
}

TEST_F(DatabaseCommandsTest, LanguageCommandsStoreTheChoiceForTheNextStart)
{
    m_app->SetLanguage("ENGLISH");
    // The current language is checked and disabled, the other one unchecked and enabled, so only a
    // real change can be chosen.
    EXPECT_EQ(Update(32944).m_nCheck, 1);
    EXPECT_EQ(Update(32944).m_bEnabled, FALSE);
    EXPECT_EQ(Update(32943).m_nCheck, 0);
    EXPECT_EQ(Update(32943).m_bEnabled, TRUE);

    Command(32943);
    EXPECT_EQ(StoredLanguage(), "GERMAN");
    EXPECT_EQ(m_boxes, (std::vector<std::string>{
                           "The new language will be activated after the next start of TarvikSQL."}));
    // The marks follow the new choice at once, although the loaded texts stay English until the
    // next start.
    EXPECT_EQ(Update(32943).m_nCheck, 1);
    EXPECT_EQ(Update(32943).m_bEnabled, FALSE);
    EXPECT_EQ(Update(32944).m_nCheck, 0);
    CString menuText;
    ASSERT_TRUE(menuText.LoadString(32944));
    EXPECT_EQ(menuText, "Select the english language.") << "the running program keeps its texts";

    m_boxes.clear();
    Command(32944);
    EXPECT_EQ(StoredLanguage(), "ENGLISH");
    EXPECT_EQ(m_app->GetLanguage(), "ENGLISH");
}

TEST_F(DatabaseCommandsTest, ARefusedRegistryWriteIsReportedAndChangesNothing)
{
    // A damaged store refuses every write under its root.
    m_app->SetLanguage("ENGLISH");
    const std::string store = tarvik::test::SettingsFolder() + "/HKEY_LOCAL_MACHINE.reg";
    // The temporary stream closes at the end of this statement, so the damaged content is on disk
    // before the command tries to write.
    std::ofstream(store, std::ios::trunc) << "not a registry file\n";
    Command(32943);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(m_boxes[0].find("could not be stored"), std::string::npos) << m_boxes[0];
    // The language in memory may change only after the write has succeeded; otherwise the check
    // mark would show a choice that the next start does not know.
    EXPECT_EQ(m_app->GetLanguage(), "ENGLISH");
    EXPECT_EQ(Update(32944).m_nCheck, 1);
}
