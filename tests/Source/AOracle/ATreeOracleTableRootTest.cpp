// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the table folder, the folder every Oracle folder is built like, against the stand-in
// OCI in the started program: the count rules (CheckChild, ShowCount, a project being read, a
// filter in force, count 0, a failed count); the children made once with their placeholders;
// Refresh listing and counting anew; an Escape during the list answered No and Yes; a list
// failing at the execute and midway, which leaves only the server's text and lets the next
// expand try again; extract-all of an empty schema and a failing one; New's hand-over to the
// table form; root and folder read back from a project file.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

#include "AOracle/ATreeOracleTable.h"
#include "CTarvikApp.h"
#include "CTarvikAppTestHooks.h"
#include "DDLGenerator/AExtractList.h"
#include "Dialogs/OracleDialogs/AOracleTableDlg.h"
#include "Tree/ATreeFilterClass.h"
#include "Tree/ATreeFilterElementClass.h"
#include "support/TestSupport.h"

#include "core/KernelObjects.h"
#include "ui/CMDIChildWnd.h"
#include "ui/WindowFunctions.h"

#include <filesystem>
#include <thread>

namespace
{
// The tests compare recorded statements as whole strings, so the two blanks after table_name and
// the odd gaps further on are part of the expected value. Changing the folder's statement means
// changing this text and the hook and script patterns that begin the same way.
constexpr const char* kList =
    "SELECT table_name  FROM   sys.all_tables WHERE  owner = 'APP' ORDER BY table_name";
constexpr const char* kCount = "SELECT COUNT(1) FROM   sys.all_tables WHERE  owner = 'APP'";

// Each test starts with a connected root in pRoot and builds its own table folders under it. The
// count runs while a folder is inserted, so settings, script and rows have to be in place before
// AddTableFolder is called.
class ATreeOracleTableRootTest : public OracleTreeTest
{
protected:
    void SetUp() override
    {
        OracleTreeTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function. Without this check
        // ConnectRoot would run on a half-started program.
        if (HasFatalFailure())
            return;
        pRoot = ConnectRoot();
        ASSERT_NE(pRoot, nullptr) << FirstBox();
    }
    void TearDown() override
    {
        // The filter state is reached through any ATreeFilterClass object: the tests never hand
        // theirs to a folder, yet the folder obeys it. Clearing it through a fresh object here
        // keeps a filter from lasting beyond a test that ended early.
        ATreeFilterClass filter;
        filter.RemoveAllElements();
        filter.SetFilterActive(FALSE);
        OracleTreeTest::TearDown();
    }
    // Puts the account and server lines in front of every script, so even Script("") loads these
    // two. The ASSERT ends only this function; the calling test runs on after a script that was
    // not accepted.
    void Script(const char* pszAnswers)
    {
        CString error;
        ASSERT_TRUE(standIn.LoadScript(CString("account scott tiger\nserver ORCL\n") + pszAnswers, &error))
            << error;
    }

    ATreeOracleRoot* pRoot = nullptr;
};
} // namespace

TEST_F(ATreeOracleTableRootTest, CountRules)
{
    // Only APP gets rows. The owner NOBODY therefore counts 0 without a script answer.
    AddTables("APP", 3);
    struct Case
    {
        const char* pszCase;
        const char* pszCheckChild;
        const char* pszShowCount;
        BOOL bLoading;
        BOOL bFilter;
        const char* pszOwner;
        const char* pszAnswer; // a script answer, or null
        const char* pszLabel;
        bool bCounted;     // the count statement ran
        bool bPlaceholder; // the folder can be expanded
    };
    // CheckChild decides whether the count statement runs at all, ShowCount only whether its
    // result appears in the label. With ShowCount "0" the statement still runs, because its result
    // also decides whether the folder can be expanded.
    const Case cases[] = {
        {"counted", "1", "1", FALSE, FALSE, "APP", nullptr, "Tables [3]", true, true},
        {"ShowCount 0", "1", "0", FALSE, FALSE, "APP", nullptr, "Tables", true, true},
        {"CheckChild 0", "0", "1", FALSE, FALSE, "APP", nullptr, "Tables", false, true},
        {"a project being read", "1", "1", TRUE, FALSE, "APP", nullptr, "Tables", false, true},
        {"a filter in force", "1", "1", FALSE, TRUE, "APP", nullptr, "Tables", false, true},
        {"count 0", "1", "1", FALSE, FALSE, "NOBODY", nullptr, "Tables", true, false},
        // A failing count tells nothing: the folder stays expandable, without a count.
        {"a failed count", "1", "1", FALSE, FALSE, "APP",
         "query SELECT COUNT(1) FROM*\nerror 942 table gone\n", "Tables", true, true},
    };
    for (const Case& c : cases)
    {
        Script(c.pszAnswer ? c.pszAnswer : "");
        Settings().m_sCheckChild = c.pszCheckChild;
        Settings().m_sShowCount = c.pszShowCount;
        ATreeFilterClass filter;
        if (c.bFilter)
        {
            // The entry is for another kind of node and hides nothing, so this row shows that a
            // filter merely being active is enough to skip the count.
            auto* pEntry = new ATreeFilterElementClass(FALSE);
            pEntry->SetElementID("1"); // another kind
            pEntry->SetHideNode(FALSE);
            filter.GetElements()->AddTail(pEntry);
            filter.SetFilterActive(TRUE);
        }
        // Cleared last before the folder is made, so that the record holds nothing but what the
        // insert itself sends.
        standIn.ClearRecord();
        // The flag covers just the insert, the moment at which the folder decides about counting.
        // It is reset, like the filter below, before the ASSERT that could leave the test.
        WorkBar()->SetLoadingProject(c.bLoading);
        ATreeOracleTableRoot* pFolder = AddTableFolder(pRoot, c.pszOwner);
        WorkBar()->SetLoadingProject(FALSE);
        filter.RemoveAllElements();
        filter.SetFilterActive(FALSE);
        ASSERT_NE(pFolder, nullptr) << c.pszCase;
        EXPECT_EQ(Label(pFolder), c.pszLabel) << c.pszCase;
        // A statement the server refuses is recorded as well, which is why the failed count
        // expects 1 here although its label shows no number.
        EXPECT_EQ(standIn.Statements().size(), c.bCounted ? 1u : 0u) << c.pszCase;
        // Only a count that came back as 0 takes the placeholder away. When nothing was counted or
        // the count failed, the folder keeps it, since it may still have children.
        EXPECT_EQ(pFolder->HasDummyElement(), c.bPlaceholder) << c.pszCase;
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeOracleTableRootTest, ChildrenAreMadeOnceAndRefreshListsAndCountsAnew)
{
    AddTables("APP", 3);
    ATreeOracleTableRoot* pFolder = AddTableFolder(pRoot, "APP");
    ASSERT_NE(pFolder, nullptr);
    EXPECT_EQ(Label(pFolder), "Tables [3]");
    standIn.ClearRecord();
    // Three attempts, two through the tree and one straight at the handler, must lead to a single
    // list statement: once the children are loaded, expanding asks the server nothing.
    Expand(pFolder);
    Expand(pFolder);
    pFolder->OnExpanding();
    EXPECT_EQ(standIn.Statements(), (std::vector<CString>{kList})) << "listed once";
    std::vector<std::string> labels;
    for (ATreeElement* pTable : Children(pFolder))
    {
        labels.emplace_back(Label(pTable).GetString());
        EXPECT_NE(dynamic_cast<ATreeOracleTable*>(pTable), nullptr);
        EXPECT_EQ(pTable->GetElementType(), 128);
        EXPECT_EQ(pTable->GetIconId(), 153);
        EXPECT_EQ(Image(pTable), 9);
        // Stored parameter 0 is the owner and 1 the table's own name, which is also the whole
        // label.
        EXPECT_EQ(pTable->GetStoredStringParameter(0), "APP");
        EXPECT_EQ(pTable->GetStoredStringParameter(1), Label(pTable));
        EXPECT_TRUE(pTable->HasDummyElement()) << "a table announces its folders";
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"T0001", "T0002", "T0003"}));

    // Refresh (F5 on the folder): listed and counted anew.
    CString error;
    // T0000 sorts before the rows already listed, so it has to turn up first. A refresh that only
    // appended new rows would fail the comparison of the texts below.
    ASSERT_TRUE(standIn.Sql("INSERT INTO sys.all_tables(owner, table_name) VALUES ('APP', 'T0000')", &error));
    standIn.ClearRecord();
    // The refresh command carries no node of its own and works on the selected one. SendMessage
    // returns only after it was handled, so the record can be read right away.
    Tree()->SelectItem(pFolder->GetTreeItem());
    Main()->SendMessage(WM_COMMAND, 32848);
    // The list comes first and the count second; both see the new row, which gives four children
    // and [4].
    EXPECT_EQ(standIn.Statements(), (std::vector<CString>{kList, kCount}));
    EXPECT_EQ(Label(pFolder), "Tables [4]");
    EXPECT_EQ(ChildTexts(pFolder), (std::vector<std::string>{"T0000", "T0001", "T0002", "T0003"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeOracleTableRootTest, EscapeDuringTheListAnsweredNoGoesOnAndYesKeepsTheRowsHandedOver)
{
    // 600 rows are more than one block. Row 300 lies behind the first 256, the number the Yes
    // round expects to find in the tree.
    AddTables("APP", 600);
    for (const bool bYes : {false, true})
    {
        ATreeOracleTableRoot* pFolder = AddTableFolder(pRoot, "APP");
        ASSERT_NE(pFolder, nullptr);
        // Before row 300 (the first block of rows is in the tree by then) the user presses Escape;
        // the fetch goes on once the question was asked (No) or the statement broken off (Yes).
        HANDLE hAsked = ::CreateEvent(nullptr, TRUE, FALSE, nullptr);
        // Taken as a plain window handle beforehand, so that the row hook needs only PostMessage,
        // which may be called from any thread.
        const HWND hTree = Tree()->GetSafeHwnd();
        // The hook blocks until the question was asked or the break was sent, and both happen on
        // the thread that owns the tree. It can therefore only work because rows are fetched on
        // another thread; on the same one it would wait for ever.
        standIn.SetRowHook("SELECT table_name  FROM*", 300,
                           [&]
                           {
                               ::PostMessage(hTree, WM_KEYDOWN, VK_ESCAPE, 0);
                               // The wait ends at the first break counted, so it relies on a count
                               // that is still 0 when this round begins. The No round, which lets
                               // the statement run on, goes first.
                               if (bYes)
                                   while (standIn.BreakCount() == 0)
                                       std::this_thread::yield();
                               else
                                   ::WaitForSingleObject(hAsked, INFINITE);
                           });
        std::vector<std::string> questions;
        // Stands in for the user's answer. Setting the event lets the waiting fetch continue in
        // the No round; in the Yes round nobody waits for it.
        AfxSetMessageBoxHook(
            [&](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                questions.emplace_back(lpszText);
                ::SetEvent(hAsked);
                return bYes ? IDYES : IDNO;
            });
        Expand(pFolder);
        // The hook refers to hAsked and other locals of this round, so it is taken out before the
        // handle is closed and the round ends.
        standIn.SetRowHook("", 0, {});
        ::CloseHandle(hAsked);
        EXPECT_EQ(questions,
                  (std::vector<std::string>{"Are you sure, that you want to interrupt the expand request ?"}))
            << bYes;
        EXPECT_TRUE(pFolder->GetChildrenLoaded()) << bYes;
        const std::vector<ATreeElement*> children = Children(pFolder);
        if (!bYes)
        {
            EXPECT_EQ(children.size(), 600u);
            EXPECT_FALSE(pFolder->HasDummyElement());
            continue;
        }
        EXPECT_EQ(children.size(), 256u) << "the rows handed over before the Escape stay";
        ASSERT_TRUE(pFolder->HasDummyElement());
        // The placeholder stays behind the 256 tables and carries the message as its text; the
        // ASSERT above makes sure there is an item to read.
        EXPECT_EQ(Tree()->GetItemText(pFolder->GetDummyItem()),
                  "Error loading tree element  - Expand has been canceled by user !!!");
        // After a break OCI wants a reset before the connection is used again; exactly one is
        // expected.
        EXPECT_EQ(standIn.ResetCount(), 1);
        standIn.ClearRecord();
        pFolder->OnExpanding();
        EXPECT_TRUE(standIn.Statements().empty()) << "a cancelled expand counts as loaded";
    }
}

TEST_F(ATreeOracleTableRootTest, AFailedListLeavesOnlyTheServersTextAndTheNextExpandTriesAgain)
{
    // 300 rows let the midway case fail at row 290, when the first 256 are already in the tree and
    // have to be taken out again.
    AddTables("APP", 300);
    struct Case
    {
        const char* pszCase;
        const char* pszAnswer;
        const char* pszText;
    };
    const Case cases[] = {
        {"at the execute",
         "query SELECT table_name  FROM*\nonce\nerror 942 ORA-00942: table or view does not exist\n",
         "ORA-00942: table or view does not exist"},
        // Midway: the first block of rows is in the tree when the fetch fails.
        {"midway",
         "query SELECT table_name  FROM*\nonce\nerror 3113 ORA-03113: end-of-file on communication "
         "channel\nrow 290\n",
         "ORA-03113: end-of-file on communication channel"},
    };
    for (const Case& c : cases)
    {
        ATreeOracleTableRoot* pFolder = AddTableFolder(pRoot, "APP");
        ASSERT_NE(pFolder, nullptr);
        // Counts the working bar's linked records once the folder is in place. The same walk after
        // the failed expand must give the same number, so removed tables may not leave a record
        // behind.
        const size_t nRecords = [&]
        {
            size_t n = 0;
            for (AElementEntry* pEntry = WorkBar()->GetElementList(); pEntry; pEntry = pEntry->m_pNext)
                ++n;
            return n;
        }();
        Script(c.pszAnswer);
        Expand(pFolder);
        // No children, not loaded, placeholder present: these three together are what lets the
        // next expand start from scratch. A cancelled list, by contrast, counts as loaded.
        EXPECT_TRUE(Children(pFolder).empty()) << c.pszCase;
        EXPECT_FALSE(pFolder->GetChildrenLoaded()) << c.pszCase;
        ASSERT_TRUE(pFolder->HasDummyElement()) << c.pszCase;
        const std::string text = Tree()->GetItemText(pFolder->GetDummyItem()).GetString();
        // rfind with position 0 tests whether the text starts with the given words; the server's
        // own text is looked for separately behind them.
        EXPECT_EQ(text.rfind("Error loading tree element ", 0), 0u) << text;
        EXPECT_NE(text.find(c.pszText), std::string::npos) << text;
        size_t nAfter = 0;
        for (AElementEntry* pEntry = WorkBar()->GetElementList(); pEntry; pEntry = pEntry->m_pNext)
            ++nAfter;
        EXPECT_EQ(nAfter, nRecords) << c.pszCase << ": the records of the removed children went too";

        // The next expand (the answer was for once) lists them.
        pFolder->OnExpanding();
        // Exactly 300 also shows that the rows handed over before the failure at row 290 are not
        // listed twice.
        EXPECT_EQ(Children(pFolder).size(), 300u) << c.pszCase;
        EXPECT_TRUE(pFolder->GetChildrenLoaded()) << c.pszCase;
        EXPECT_FALSE(pFolder->HasDummyElement()) << c.pszCase;
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeOracleTableRootTest, ExtractAllOfAnEmptySchemaGivesOneAndAFailingOneZero)
{
    AExtractList* pList = m_pApp->GetExtractList();
    pList->RemoveAll();
    ATreeOracleTableRoot* pEmpty = AddTableFolder(pRoot, "NOBODY");
    ASSERT_NE(pEmpty, nullptr);
    // Having nothing to extract is a success and returns TRUE; only the failing list further down
    // returns FALSE. The extract list stays at 0 in both cases, so the result is the only
    // difference.
    EXPECT_TRUE(pEmpty->OnExtractObject());
    EXPECT_EQ(pList->GetCount(), 0);
    Script("query SELECT table_name FROM*\nerror 942 ORA-00942: table or view does not exist\n");
    EXPECT_FALSE(pEmpty->OnExtractObject());
    EXPECT_EQ(pList->GetCount(), 0);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeOracleTableRootTest, NewHandsTheFolderToTheEmptyTableForm)
{
    ATreeOracleTableRoot* pFolder = AddTableFolder(pRoot, "APP");
    ASSERT_NE(pFolder, nullptr);
    Tree()->SelectItem(pFolder->GetTreeItem());
    // Alter mode is set on purpose, so that finding it off afterwards proves that the New command
    // switched it off itself.
    m_pApp->SetAlterMode(TRUE);
    m_pApp->SetFormElement(nullptr, TRUE);
    CMDIChildWnd* pBefore = Main()->MDIGetActive();
    {
        // Made with true, the observer records the opening and the form still appears, which the
        // checks on the active child window below depend on.
        ObservedForms forms(true);
        Main()->SetCommandEnabled(32843, TRUE);
        Main()->SendMessage(WM_COMMAND, 32843);
        EXPECT_EQ(forms.Openings(), (std::vector<FormOpening>{{24, pFolder, FALSE, FALSE}}))
            << "the table form's opener, once";
    }
    EXPECT_FALSE(m_pApp->GetAlterMode());
    CMDIChildWnd* pChild = Main()->MDIGetActive();
    ASSERT_NE(pChild, pBefore) << FirstBox();
    EXPECT_NE(dynamic_cast<AOracleTableDlg*>(pChild->GetActiveView()), nullptr);
    // Closes the form the command opened, so that it isn't left for TearDown.
    pChild->SendMessage(WM_CLOSE);
}

TEST_F(ATreeOracleTableRootTest, RootAndFolderAreReadBackFromAProjectFile)
{
    AddTables("APP", 2);
    Expand(pRoot);
    ATreeOracleTableRoot* pFolder = AddTableFolder(pRoot, "APP");
    ASSERT_NE(pFolder, nullptr);
    // The project keeps the children of the nodes whose children are loaded, as an expanded
    // schema's are.
    pFolder->GetParentElement()->SetChildrenLoaded(TRUE);
    // The program ends the orderly way and starts again.
    const std::string project = SaveAndRestart("oracle-project");
    ASSERT_FALSE(project.empty());
    standIn.ClearRecord();
    ASSERT_EQ(WorkBar()->OpenProject(project.c_str()), 1) << FirstBox();
    // Other statements may run while the project is opened, for the root connects again. Only
    // those that touch the table dictionary are ruled out.
    for (const CString& statement : standIn.Statements())
        EXPECT_EQ(statement.Find("sys.all_tables"), -1) << "nothing is counted while the project is read";

    const HTREEITEM hRoot = Tree()->GetChildItem(WorkBar()->GetProjectElement()->GetTreeItem());
    auto* pReadRoot = dynamic_cast<ATreeOracleRoot*>(WorkBar()->GetElement(hRoot));
    ASSERT_NE(pReadRoot, nullptr);
    EXPECT_TRUE(pReadRoot->OwnsConnection());
    EXPECT_EQ(Label(pReadRoot), "Oracle Database : ORCL - SCOTT");
    std::vector<std::string> classes;
    ATreeOracleTableRoot* pReadFolder = nullptr;
    for (ATreeElement* pChild : Children(pReadRoot))
    {
        classes.emplace_back(pChild->GetClassName().GetString());
        // The cast's result is stored for each grandchild, so a node of another class after the
        // folder would leave null here and stop the test at the ASSERT below.
        if (auto* pSchema = dynamic_cast<ATreeOracleSchema*>(pChild))
            for (ATreeElement* pGrandChild : Children(pSchema))
                pReadFolder = dynamic_cast<ATreeOracleTableRoot*>(pGrandChild);
    }
    // The 12 include the schema node that was added for the table folder.
    EXPECT_EQ(classes.size(), 12u) << ::testing::PrintToString(classes);
    EXPECT_EQ(classes.front(), "ATreeOracleSessionPrivsRoot");
    ASSERT_NE(pReadFolder, nullptr);
    EXPECT_EQ(pReadFolder->GetStoredStringParameter(0), "APP");
    EXPECT_EQ(pReadFolder->GetSchema(), "APP");
    // The folder doesn't bring a connection of its own back from the file; it shares the one its
    // root opened.
    EXPECT_EQ(pReadFolder->GetConnection(), pReadRoot->GetConnection());
    EXPECT_EQ(Label(pReadFolder), "Tables") << "not counted while the project was read";
    EXPECT_TRUE(pReadFolder->HasDummyElement());
    Expand(pReadFolder);
    EXPECT_EQ(ChildTexts(pReadFolder), (std::vector<std::string>{"T0001", "T0002"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
