// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The nodes of the schema's further folders beyond their class facts, against the stand-in OCI in
// the started program: the job nodes' DBMS_JOB blocks with their messages, the commit after each
// and the pictures, a failing block, job numbers that are not all digits, the drop through the
// main frame, the forms and the jobs view each class tests; the directory, library and database
// link drops (the link only where the connection's DROP reaches it) and their extract; a Java node
// re-created or cloned shown valid; a leaf's expand without counts.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

#include "Windows/AClassRegistrar.h"
#include "AOracle/ATreeOracleDatabaseLink.h"
#include "AOracle/ATreeOracleSchemaFolders.h"
#include "AOracle/ATreeOracleJob.h"
#include "AOracle/ATreeOracleUserJob.h"
#include "DDLGenerator/ADDLGenerator.h"
#include "DDLGenerator/AExtractList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Hosts all the node classes tested here under one user job folder, whatever folder they would
// otherwise sit in. SetUp builds that folder, Add puts a node into it, and OutputOf isolates the
// text a single call writes, so a test can check statements, messages and picture of one action at
// a time.
class FurtherNodesTest : public OracleSchemaNodeTest
{
protected:
    void SetUp() override
    {
        OracleSchemaNodeTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // lines below would go on to use pRoot and pSchema after a failed start.
        if (HasFatalFailure())
            return;
        // So that showing a node below expands nothing.
        Expand(pRoot);
        pSchema->SetChildrenLoaded(TRUE);
        const CString owner = "APP";
        pJobs = Insert(new ATreeOracleUserJobRoot(&owner), pSchema);
        ASSERT_NE(pJobs, nullptr);
        // The extract list is reached through the application object, not the fixture, so it is
        // emptied here and again in TearDown. Entries left behind could otherwise be counted by
        // another test.
        m_pApp->GetExtractList()->RemoveAll();
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even after a fatal failure in SetUp, when the application
        // pointer may not be set yet.
        if (m_pApp)
            m_pApp->GetExtractList()->RemoveAll();
        OracleTreeTest::TearDown();
    }
    // A node of the class with owner and name, named as its folder names it, under the jobs folder.
    template <class T> T* Add(const CString& owner, const CString& name, BOOL bValid = TRUE)
    {
        // T needs a constructor taking pointers to owner and name. Name and valid flag are set
        // before Insert because the tests expect the right picture from the insert on. The result
        // is whatever Insert returns, so callers check it for null before using it.
        auto* pNode = new T(&owner, &name);
        pNode->SetName(name);
        pNode->SetValidFlag(bValid);
        return Insert(pNode, pJobs);
    }
    // What the output bar gained while fn ran.
    CString OutputOf(const std::function<void()>& fn)
    {
        // Output() gives the whole text so far, so the gain is what follows the old length: with
        // 100 characters before and 130 after, the last 30 are returned. This holds only while the
        // text is appended to and not cleared by fn.
        const CString before = Output();
        fn();
        return Output().Mid(before.GetLength());
    }

    ATreeOracleUserJobRoot* pJobs = nullptr;
};

enum class JobAction
{
    Execute,
    Enable,
    Disable,
    Drop,
};

// Only OnDropObject reports a result. The other three return nothing, so Act answers TRUE for them
// even when the server refused the block, and a caller has to judge those by output, statements
// and picture.
BOOL Act(ATreeElement* pNode, JobAction action)
{
    switch (action)
    {
    case JobAction::Execute:
        pNode->OnExecute();
        return TRUE;
    case JobAction::Enable:
        pNode->OnEnableObject();
        return TRUE;
    case JobAction::Disable:
        pNode->OnDisableObject();
        return TRUE;
    case JobAction::Drop:
        return pNode->OnDropObject();
    }
    // Reached only for a value outside the enumeration, as each case above returns.
    return FALSE;
}
} // namespace

TEST_F(FurtherNodesTest, JobBlocksWriteTheirMessageCommitAndSwitchThePicture)
{
    struct Case
    {
        JobAction action;
        BOOL bValidBefore;
        const char* pszBlock;
        const char* pszMessage;
        BOOL bValidAfter;
    };
    // Execute, Enable and Disable start from the opposite of the flag they should leave, so the
    // change is visible. Drop starts and ends invalid, as it is not meant to switch the flag.
    // Enable sends FALSE and Disable TRUE because BROKEN takes the broken state, the reverse of
    // enabled.
    const Case cases[] = {
        {JobAction::Execute, FALSE, "BEGIN DBMS_JOB.RUN(42, TRUE); END;", "Job 42 has been started.", TRUE},
        {JobAction::Enable, FALSE, "BEGIN DBMS_JOB.BROKEN(42, FALSE); END;", "Job 42 has been enabled", TRUE},
        {JobAction::Disable, TRUE, "BEGIN DBMS_JOB.BROKEN(42, TRUE); END;", "Job 42 has been disabled",
         FALSE},
        {JobAction::Drop, FALSE, "BEGIN DBMS_JOB.REMOVE(42); END;", "Job 42 has been removed", FALSE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszBlock);
        ATreeOracleUserJob* pJob = Add<ATreeOracleUserJob>("APP", "42", c.bValidBefore);
        ASSERT_NE(pJob, nullptr);
        // Picture 165 belongs to a valid job and 167 to an invalid one, here and in the tests
        // below.
        EXPECT_EQ(Image(pJob), c.bValidBefore ? 165 : 167) << "from its insert on";
        EXPECT_TRUE(pJob->IsValidKnown());
        // Cleared after the insert, so that only what the action itself sends is compared.
        standIn.ClearRecord();
        BOOL bResult = FALSE;
        const CString written = OutputOf([&] { bResult = Act(pJob, c.action); });
        EXPECT_TRUE(bResult);
        // The whole record is compared, so an extra statement, a missing commit or a commit before
        // the block would each fail.
        EXPECT_EQ(standIn.Statements(), (std::vector<CString>{c.pszBlock, "commit"}));
        EXPECT_NE(written.Find(c.pszMessage), -1) << written;
        EXPECT_EQ(pJob->IsValidFlag(), c.bValidAfter);
        EXPECT_EQ(Image(pJob), c.bValidAfter ? 165 : 167);
        // Takes the node out again so the next case starts with a fresh job 42 carrying its own
        // flag.
        WorkBar()->RemoveElement(pJob, TRUE, FALSE);
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(FurtherNodesTest, AFailingBlockLeavesThePictureWritesTheServersTextAndStillCommits)
{
    // The pattern ends in a star and so covers RUN, BROKEN and REMOVE alike. The commit does not
    // match it and still succeeds.
    Script(
        "statement BEGIN DBMS_JOB.*\nerror 23421 ORA-23421: job number 42 is not a job in the job queue\n");
    for (JobAction action : {JobAction::Execute, JobAction::Enable, JobAction::Disable, JobAction::Drop})
    {
        SCOPED_TRACE(static_cast<int>(action));
        // Execute and Enable start invalid, Disable starts valid: each would change the flag if it
        // wrongly went on after the error. Drop starts valid too.
        const BOOL bValid = action != JobAction::Enable && action != JobAction::Execute;
        ATreeOracleUserJob* pJob = Add<ATreeOracleUserJob>("APP", "42", bValid);
        ASSERT_NE(pJob, nullptr);
        standIn.ClearRecord();
        // Starts as TRUE so that the FALSE expected of a failed drop must come from the call
        // itself.
        BOOL bResult = TRUE;
        const CString written = OutputOf([&] { bResult = Act(pJob, action); });
        EXPECT_NE(written.Find("ORA-23421"), -1) << written;
        // The shared beginning of all four success messages, so one search rules out each of them.
        EXPECT_EQ(written.Find("Job 42 has been"), -1) << written;
        // Fatal, because the next line reads the second element.
        ASSERT_EQ(standIn.Statements().size(), 2u);
        EXPECT_EQ(standIn.Statements()[1], "commit");
        EXPECT_EQ(pJob->IsValidFlag(), bValid);
        EXPECT_EQ(Image(pJob), bValid ? 165 : 167);
        if (action == JobAction::Drop)
        {
            EXPECT_FALSE(bResult);
        }
        // A failed action, the drop included, must leave the node registered in the work bar.
        EXPECT_NE(WorkBar()->FindElement(pJob), nullptr);
        WorkBar()->RemoveElement(pJob, TRUE, FALSE);
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// Each of these strings contains digits, so a check that merely reads a number from the start
// would let some through: "4a" would pass as 4 and "0x2A" as 0. Only a test of every character
// rejects them all, including the blank, the sign and the text that would close the call early.
TEST_F(FurtherNodesTest, NothingIsSentForAJobNumberThatIsNotAllDigits)
{
    // A job number from a project file or a clone could hold anything: it never reaches a block.
    for (const char* pszJob : {"4 2", "42); DBMS_JOB.REMOVE(43", "-1", "4a", "0x2A"})
    {
        SCOPED_TRACE(pszJob);
        ATreeOracleUserJob* pJob = Add<ATreeOracleUserJob>("APP", pszJob, FALSE);
        ASSERT_NE(pJob, nullptr);
        standIn.ClearRecord();
        const CString written = OutputOf(
            [&]
            {
                for (JobAction action : {JobAction::Execute, JobAction::Enable, JobAction::Disable})
                    Act(pJob, action);
                // Called directly and not in the loop above, because the drop alone has a result
                // to check.
                EXPECT_FALSE(pJob->OnDropObject());
            });
        // Not even a commit goes out, unlike after a block the server refuses.
        EXPECT_TRUE(standIn.Statements().empty());
        EXPECT_EQ(written.Find("Job "), -1) << written;
        // Execute and Enable would have switched this to 165 had they taken effect.
        EXPECT_EQ(Image(pJob), 167);
        WorkBar()->RemoveElement(pJob, TRUE, FALSE);
    }
}

// Goes through the window command instead of calling the node, so the question, the choice of the
// active node and the removal after a drop are covered as well.
TEST_F(FurtherNodesTest, TheMainFramesEnableAndDropAskThenSendTheJobsBlockAndCommit)
{
    ATreeOracleUserJob* pJob = Add<ATreeOracleUserJob>("APP", "42", FALSE);
    ASSERT_NE(pJob, nullptr);
    // WM_COMMAND carries no node, so the job has to be selected first for the commands to act on
    // it.
    Tree()->SelectItem(pJob->GetTreeItem());
    std::vector<std::string> questions;
    // Answers Yes in place of a real message box, which would wait for a user. The lambda holds a
    // reference to the local questions, so the hook must be taken off again before this test
    // returns.
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            questions.emplace_back(lpszText);
            return IDYES;
        });
    struct Case
    {
        UINT nCommand;
        const char* pszQuestion;
        const char* pszBlock;
    };
    // The order matters: both commands act on the same node, and the drop removes it.
    for (const Case& c :
         {Case{32938, "Are you sure you want to enable the active object ?",
               "BEGIN DBMS_JOB.BROKEN(42, FALSE); END;"},
          Case{32845, "Would you like to drop the object APP.42 ?", "BEGIN DBMS_JOB.REMOVE(42); END;"}})
    {
        questions.clear();
        standIn.ClearRecord();
        // Switches the command on explicitly, so the test does not depend on what the last focus
        // left enabled.
        Main()->SetCommandEnabled(c.nCommand, TRUE);
        Main()->SendMessage(WM_COMMAND, c.nCommand);
        EXPECT_EQ(questions, std::vector<std::string>{c.pszQuestion});
        // Then the node's or, after the drop, its folder's read test as the focus moves.
        std::vector<CString> sent = standIn.Statements();
        // Keeps at most the first two statements. The minimum matters when fewer were sent: a
        // plain resize to 2 would pad the list with empty strings and blur the failure message.
        sent.resize(std::min<size_t>(sent.size(), 2u));
        EXPECT_EQ(sent, (std::vector<CString>{c.pszBlock, "commit"}));
        // The picture is read only after the enable, since after the drop the node may no longer
        // exist.
        if (c.nCommand == 32938)
        {
            EXPECT_EQ(Image(pJob), 165);
        }
    }
    AfxSetMessageBoxHook({});
    EXPECT_EQ(WorkBar()->FindElement(pJob), nullptr) << "removed";
}

// Both job classes share the expected behaviour and differ only in the view their focus test
// reads, so one body serves both.
TEST_F(FurtherNodesTest, JobNodesOpenTheJobFormAndTestTheirOwnJobsView)
{
    struct Case
    {
        const char* pszClass;
        const char* pszTest;
    };
    for (const Case& c : {Case{"user job", "SELECT 1 FROM sys.user_jobs WHERE ROWNUM < 2"},
                          Case{"DBA job", "SELECT 1 FROM sys.dba_jobs WHERE ROWNUM < 2"}})
    {
        SCOPED_TRACE(c.pszClass);
        // Clears the error scripted at the end of the previous pass.
        Script("");
        // The two classes are different pointer types, so one branch is cast to the common base to
        // give the conditional expression a type.
        ATreeElement* pJob = std::string(c.pszClass) == "user job"
                                 ? static_cast<ATreeElement*>(Add<ATreeOracleUserJob>("APP", "42"))
                                 : Add<ATreeOracleJob>("APP", "42");
        ASSERT_NE(pJob, nullptr);

        // New with the Oracle SQL syntax for the form's editor, Alter and a double click without it.
        m_pApp->SetNewViewSyntax(-1);
        {
            ObservedForms forms;
            pJob->OnNewObject();
            // The syntax was set to -1 beforehand, so 2 can only come from OnNewObject. It is then
            // reset to -1, which must survive Alter and the double click.
            EXPECT_EQ(m_pApp->GetNewViewSyntax(), 2);
            m_pApp->SetNewViewSyntax(-1);
            pJob->OnAlterObject();
            pJob->OnDblclk();
            EXPECT_EQ(m_pApp->GetNewViewSyntax(), -1);
            // All three open form 47 on the node. The last flag tells them apart: FALSE for New,
            // TRUE for Alter and the double click.
            EXPECT_EQ(forms.Openings(),
                      (std::vector<FormOpening>{
                          {47, pJob, FALSE, FALSE}, {47, pJob, FALSE, TRUE}, {47, pJob, FALSE, TRUE}}));
        }
        // Extract adds nothing.
        EXPECT_TRUE(pJob->OnExtractObject());
        EXPECT_EQ(m_pApp->GetExtractList()->GetCount(), 0);

        // Its own view decides Extract; the other job commands stay.
        standIn.ClearRecord();
        Focus(pJob);
        EXPECT_EQ(standIn.Statements(), std::vector<CString>{c.pszTest});
        Script((std::string("query ") + c.pszTest + "\nerror 942 ORA-00942: table or view does not exist\n")
                   .c_str());
        // The same node is focused a second time with its view now refused, so the test must be
        // run again and not answered from the first focus.
        Focus(pJob);
        EXPECT_EQ(Flags({32846, 32840, 32938, 32939, 32845}),
                  (std::vector<std::string>{"32846 off", "32840 on", "32938 on", "32939 on", "32845 on"}));
        const std::vector<std::string> menu = RightClickMenu(pJob);
        EXPECT_NE(std::find(menu.begin(), menu.end(), "32846 E&xtract objects (grayed)"), menu.end());
        WorkBar()->RemoveElement(pJob, TRUE, FALSE);
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// Oracle folds unquoted names to upper case, so "Data Dir" and "MyLib" need quotes while DATA_DIR
// and MYLIB go bare. A directory is dropped without an owner although its node has one; a library
// is qualified with it. Statements are compared exactly, spacing included, and no separate commit
// follows as it does for jobs.
TEST_F(FurtherNodesTest, DirectoryAndLibraryDropQuoteWhatTheServerNeedsAndReportTheNamesAsStored)
{
    struct Case
    {
        bool bDirectory;
        const char* pszName;
        const char* pszStatement;
        const char* pszMessage;
    };
    const Case cases[] = {
        {true, "DATA_DIR", "DROP DIRECTORY  DATA_DIR", "Directory DATA_DIR has been dropped"},
        {true, "Data Dir", "DROP DIRECTORY  \"Data Dir\"", "Directory Data Dir has been dropped"},
        {false, "MYLIB", "DROP LIBRARY APP.MYLIB", "Library APP.MYLIB has been dropped"},
        {false, "MyLib", "DROP LIBRARY APP.\"MyLib\"", "Library APP.MyLib has been dropped"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszStatement);
        ATreeElement* pNode = c.bDirectory
                                  ? static_cast<ATreeElement*>(Add<ATreeOracleDirectory>("APP", c.pszName))
                                  : Add<ATreeOracleLibrary>("APP", c.pszName);
        ASSERT_NE(pNode, nullptr);
        standIn.ClearRecord();
        BOOL bDropped = FALSE;
        const CString written = OutputOf([&] { bDropped = pNode->OnDropObject(); });
        EXPECT_TRUE(bDropped);
        EXPECT_EQ(standIn.Statements(), std::vector<CString>{c.pszStatement});
        EXPECT_NE(written.Find(c.pszMessage), -1) << written;
        WorkBar()->RemoveElement(pNode, TRUE, FALSE);
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(FurtherNodesTest, LibraryAndLinkExtractTheirGeneratorADirectoryNothing)
{
    struct Case
    {
        ATreeElement* pNode;
        int nKind; // 0: nothing
    };
    // The nodes are added while this table is built, before the loop clears the record, so
    // statements sent by the inserts do not count against Extract.
    const Case cases[] = {
        {Add<ATreeOracleLibrary>("APP", "MYLIB"), 138},
        {Add<ATreeOracleDatabaseLink>("APP", "REMOTE.WORLD"), 176},
        {Add<ATreeOracleDirectory>("SYS", "DATA_DIR"), 0},
    };
    AExtractList* pList = m_pApp->GetExtractList();
    for (const Case& c : cases)
    {
        ASSERT_NE(c.pNode, nullptr);
        pList->RemoveAll();
        standIn.ClearRecord();
        EXPECT_TRUE(c.pNode->OnExtractObject());
        // Extract only puts a generator on the list; it sends nothing to the server at this point.
        EXPECT_TRUE(standIn.Statements().empty());
        ASSERT_EQ(pList->GetCount(), c.nKind ? 1 : 0) << c.pNode->GetClassName();
        if (c.nKind == 0)
            continue;
        EXPECT_EQ(pList->GetAt(0)->GetObjectKind(), c.nKind);
        EXPECT_EQ(pList->GetAt(0)->GetOwnerText(), c.pNode->GetSchema());
        EXPECT_EQ(pList->GetAt(0)->GetNameText(), c.pNode->GetObjectName());
        EXPECT_EQ(pList->GetAt(0)->GetConnection(), c.pNode->GetConnection());
    }
}

TEST_F(FurtherNodesTest, ALinkIsDroppedOnlyWhereTheConnectionsDropReachesIt)
{
    // The login scott runs as SCOTT.
    struct Case
    {
        const char* pszOwner;
        const char* pszName;
        const char* pszStatement; // null: nothing sent
        const char* pszOutput;
    };
    // REMOTE.WORLD stays bare despite its dot, while "A..B" is quoted for its empty middle part,
    // and a quote inside a name is doubled: X"Y.Z becomes "X""Y.Z". PUBLIC has its own form of the
    // statement. The owner is compared with case, so "scott" counts as another user than SCOTT.
    const Case cases[] = {
        {"SCOTT", "REMOTE.WORLD", "DROP DATABASE LINK REMOTE.WORLD",
         "Database Link SCOTT.REMOTE.WORLD has been dropped"},
        {"PUBLIC", "REMOTE.WORLD", "DROP PUBLIC DATABASE LINK REMOTE.WORLD",
         "Database Link PUBLIC.REMOTE.WORLD has been dropped"},
        {"SCOTT", "remote.world", "DROP DATABASE LINK \"remote.world\"",
         "Database Link SCOTT.remote.world has been dropped"},
        {"SCOTT", "A..B", "DROP DATABASE LINK \"A..B\"", "Database Link SCOTT.A..B has been dropped"},
        {"SCOTT", "X\"Y.Z", "DROP DATABASE LINK \"X\"\"Y.Z\"", "Database Link SCOTT.X\"Y.Z has been dropped"},
        // Bare, it would drop SCOTT's own link of that name.
        {"APP", "REMOTE.WORLD", nullptr,
         "Database link APP.REMOTE.WORLD belongs to another user and cannot be dropped from this "
         "connection."},
        {"scott", "REMOTE.WORLD", nullptr,
         "Database link scott.REMOTE.WORLD belongs to another user and cannot be dropped from this "
         "connection."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.pszOwner) + "." + c.pszName);
        ATreeOracleDatabaseLink* pLink = Add<ATreeOracleDatabaseLink>(c.pszOwner, c.pszName);
        ASSERT_NE(pLink, nullptr);
        // Drop offered in the menu and on focus exactly where it acts.
        const std::string dropEntry =
            std::string("32845 &Drop database link\tAlt+d") + (c.pszStatement ? "" : " (grayed)");
        const std::vector<std::string> menu = RightClickMenu(pLink);
        EXPECT_NE(std::find(menu.begin(), menu.end(), dropEntry), menu.end());
        Focus(pLink);
        EXPECT_EQ(Main()->IsCommandEnabled(32845) != 0, c.pszStatement != nullptr);

        // Cleared after the menu and the focus, so only the drop's own statement is compared.
        standIn.ClearRecord();
        BOOL bDropped = FALSE;
        const CString written = OutputOf([&] { bDropped = pLink->OnDropObject(); });
        EXPECT_EQ(bDropped != 0, c.pszStatement != nullptr);
        EXPECT_EQ(standIn.Statements(),
                  c.pszStatement ? std::vector<CString>{c.pszStatement} : std::vector<CString>{});
        EXPECT_NE(written.Find(c.pszOutput), -1) << written;
        WorkBar()->RemoveElement(pLink, TRUE, FALSE);
    }

    // A refused drop: the server's text, the node stays.
    Script("statement DROP DATABASE LINK*\nerror 2024 ORA-02024: database link not found\n");
    // Owned by SCOTT, so the owner check lets it through and the refusal comes from the server.
    ATreeOracleDatabaseLink* pLink = Add<ATreeOracleDatabaseLink>("SCOTT", "GONE");
    ASSERT_NE(pLink, nullptr);
    const CString written = OutputOf([&] { EXPECT_FALSE(pLink->OnDropObject()); });
    EXPECT_NE(written.Find("ORA-02024"), -1) << written;
    // The word occurs in the success message and in the one about another user's link, so its
    // absence rules out both.
    EXPECT_EQ(written.Find("dropped"), -1) << written;
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// The invalid state must not be carried over: icon 261 with picture 63 stands for an invalid
// class, icon 192 with picture 38 for a valid one.
TEST_F(FurtherNodesTest, AJavaNodeReadFromAProjectOrClonedIsShownValid)
{
    ATreeOracleJavaClass* pInvalid = Add<ATreeOracleJavaClass>("APP", "Hello", FALSE);
    ASSERT_NE(pInvalid, nullptr);
    EXPECT_EQ(pInvalid->GetIconId(), 261);
    EXPECT_EQ(Image(pInvalid), 63);

    ATreeElement* pClone = pInvalid->Clone(WorkBar()->GetProjectElement(), pInvalid->GetConnection());
    ASSERT_NE(pClone, nullptr);
    // Clone only makes the node; it still has to be added to the tree before its picture can be
    // read.
    WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    EXPECT_TRUE(pClone->IsValidFlag());
    EXPECT_EQ(pClone->GetIconId(), 192);
    EXPECT_EQ(Image(pClone), 38);

    // As the project reader makes it: by class name, then the saved parameters.
    CRuntimeClass* pClass = nullptr;
    ASSERT_TRUE(AClassRegistrar::LookupNodeClass("ATreeOracleJavaClass", pClass));
    auto* pRead = dynamic_cast<ATreeElement*>(pClass->CreateObject());
    ASSERT_NE(pRead, nullptr);
    CStringArray parameters;
    parameters.Add("APP");
    parameters.Add("Hello");
    // The parameters are positional, owner first and then name. No valid flag is among them, and
    // none is set before the insert, so the check below sees the node's default.
    pRead->InitializeClass(&parameters);
    pRead->SetName("Hello");
    ASSERT_NE(Insert(pRead, pJobs), nullptr);
    EXPECT_TRUE(pRead->IsValidFlag());
    EXPECT_EQ(Image(pRead), 38);
}

TEST_F(FurtherNodesTest, ALeafWithoutCountsExpandsIntoNothing)
{
    // Set before the nodes are added, because the setting decides at insert whether a node gets
    // the placeholder that gives it an expand button.
    Settings().m_sCheckChild = "0";
    const std::vector<ATreeElement*> leaves = {
        Add<ATreeOracleJavaClass>("APP", "J"),    Add<ATreeOracleOperator>("APP", "OP"),
        Add<ATreeOracleDatabaseLink>("APP", "L"), Add<ATreeOracleLibrary>("APP", "LIB"),
        Add<ATreeOracleDirectory>("SYS", "D"),    Add<ATreeOracleUserJob>("APP", "42")};
    for (ATreeElement* pLeaf : leaves)
    {
        ASSERT_NE(pLeaf, nullptr);
        SCOPED_TRACE(pLeaf->GetClassName().GetString());
        EXPECT_TRUE(pLeaf->HasDummyElement());
        standIn.ClearRecord();
        Expand(pLeaf);
        EXPECT_FALSE(pLeaf->HasDummyElement());
        // Expanding takes the placeholder away and puts nothing in its place, neither a child nor
        // an error text.
        EXPECT_TRUE(ChildTexts(pLeaf).empty());
        // At most the read test of a job's focus, which the expand gives it.
        for (const CString& statement : standIn.Statements())
            EXPECT_EQ(statement, "SELECT 1 FROM sys.user_jobs WHERE ROWNUM < 2");
    }
    // Counted, they show no expand button.
    Settings().m_sCheckChild = "1";
    // A new node is needed, as those above were inserted under the old setting.
    ATreeOracleLibrary* pCounted = Add<ATreeOracleLibrary>("APP", "LIB2");
    ASSERT_NE(pCounted, nullptr);
    EXPECT_FALSE(pCounted->HasDummyElement());
}
