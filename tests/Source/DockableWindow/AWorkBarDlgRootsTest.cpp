// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the work bar's node making and bookkeeping: the eleven root operations with the fake
// roots of testing/TreeNodes (where a root goes, a refused login, the values a root keeps), new
// folders and files, duplicate labels, the active node's fallback, clone relinking and removal,
// counting and cleaning up items.
#include "AFakeRootNode.h"
#include "Tree/ATreeFile.h"
#include "Tree/ATreeFolder.h"
#include "Services/AElementEntry.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "CMainFrame.h"
#include "Connection/AConnection.h"
#include "TreeNodeTestSupport.h"
#include "support/TestSupport.h"

#include "ui/CommonDialogTestHooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using RootKind = AWorkBarDlg::RootKind;

// The fakes keep their factories, refusal switch and event log behind static functions, so that
// state outlives a fixture object and has to be set before each test and put back after it.
class WorkBarRootsTest : public TreeNodeTest
{
protected:
    void SetUp() override
    {
        // The base goes first here and last in TearDown, so the factories are swapped while the
        // base's own set-up is in force.
        TreeNodeTest::SetUp();
        AFakeRootNode::InstallFactories();
        AFakeRootNode::RefuseLogin() = FALSE;
        // Cleared last, because tests compare the whole log and an entry left from an earlier test
        // would make them fail.
        AFakeRootNode::Events().clear();
    }
    void TearDown() override
    {
        AFakeRootNode::InstallFactories(FALSE);
        AFakeRootNode::RefuseLogin() = FALSE;
        TreeNodeTest::TearDown();
    }

    // Walks the linked list from its head, so the names come in list order and an emptied list
    // gives an empty vector. Comparing two results shows a missing record as well as a changed
    // order.
    std::vector<std::string> Names()
    {
        std::vector<std::string> result;
        for (AElementEntry* pEntry = m_pWorkBar->GetElementList(); pEntry; pEntry = pEntry->m_pNext)
            result.emplace_back(pEntry->m_pElement->GetName());
        return result;
    }
    // GetActiveElement does more than read here: it makes the selected node the active one, so a
    // later PeekActiveElement yields pNode too. A failed ASSERT leaves only this helper; the
    // calling test runs on.
    void Select(ATreeElement* pNode)
    {
        m_pTree->SelectItem(pNode->GetTreeItem());
        ASSERT_EQ(m_pWorkBar->GetActiveElement(), pNode);
    }
    // The label is made from the connect string, not from the user, so repeated calls compete for
    // the same label "Oracle : orcl". The duplicate label test depends on that.
    ATreeElement* Oracle(const char* pszUser)
    {
        const CString user(pszUser), password("secret"), connect("orcl");
        return m_pWorkBar->InsertNewOracleRoot(&user, &password, &connect);
    }
};

// Calls the kind's root operation with the values (each may be null).
ATreeElement* CallRootOperation(AWorkBarDlg& workBar, RootKind eKind, const CString* const* v)
{
    // Each operation takes as many leading values as it has parameters: MySql uses all six,
    // Velocis and Ingres three. The array therefore needs six slots whatever the kind, and a null
    // slot reaches the operation as a value that was not given.
    switch (eKind)
    {
    case RootKind::Oracle:
        return workBar.InsertNewOracleRoot(v[0], v[1], v[2], v[3], v[4]);
    case RootKind::MySql:
        return workBar.InsertNewMySqlRoot(v[0], v[1], v[2], v[3], v[4], v[5]);
    case RootKind::Velocis:
        return workBar.InsertNewVelocisRoot(v[0], v[1], v[2]);
    case RootKind::Interbase:
        return workBar.InsertNewInterbaseRoot(v[0], v[1], v[2], v[3]);
    case RootKind::PostgreSQL:
        return workBar.InsertNewPostgreSQLRoot(v[0], v[1], v[2], v[3], v[4]);
    case RootKind::MSSQL:
        return workBar.InsertNewMSSQLRoot(v[0], v[1], v[2], v[3]);
    case RootKind::DB2:
        return workBar.InsertNewDB2Root(v[0], v[1], v[2], v[3]);
    case RootKind::Ingres:
        return workBar.InsertNewIngresRoot(v[0], v[1], v[2]);
    case RootKind::Analytic:
        return workBar.InsertNewAnalyticRoot(v[0], v[1], v[2], v[3], v[4]);
    case RootKind::Archiver:
        return workBar.InsertNewArchiverRoot(v[0], v[1], v[2], v[3], v[4]);
    case RootKind::NORQ:
        return workBar.InsertNewNORQRoot(v[0], v[1], v[2], v[3]);
    }
    // Reached for a value outside the enumeration; the callers' ASSERT_NE then stops the test.
    return nullptr;
}

// Reads the kept values in the order of their stored positions, which can differ from the argument
// order. An empty result means that the root kept nothing, which is how the tests recognise a
// login left to the dialog.
std::vector<std::string> Stored(ATreeElement* pNode)
{
    std::vector<std::string> result;
    for (int i = 0; i < pNode->GetStoredParameters().GetSize(); ++i)
        result.emplace_back(pNode->GetStoredStringParameter(i));
    return result;
}
} // namespace

// Each kind is called up to three times: with all values, without its last required one, and, if
// it has optional values, without the last of these. The calls add new roots each time, so each
// check looks at the root just returned.
TEST_F(WorkBarRootsTest, RootsKeepTheirValuesOnlyWhenTheRequiredOnesAreGiven)
{
    struct Case
    {
        RootKind eKind;
        std::vector<std::string> stored; // with all values "v0" .. given
        // Counts in the stored order, not in the arguments. Oracle stores its third argument
        // first, {"v2", "v0", "v1", ...}, so the password "v1" is the second argument but sits at
        // position 2.
        int nPasswordPosition;
    } cases[] = {
        {RootKind::Oracle, {"v2", "v0", "v1", "v3", "v4"}, 2},
        {RootKind::MySql, {"v0", "v1", "v2", "v3", "v4", "v5"}, 3},
        {RootKind::Velocis, {"v0", "v1", "v2"}, 1},
        {RootKind::Interbase, {"v0", "v1", "v2", "v3"}, 1},
        {RootKind::PostgreSQL, {"v0", "v1", "v2", "v3", "v4"}, 3},
        {RootKind::MSSQL, {"v0", "v1", "v2", "v3"}, 1},
        {RootKind::DB2, {"v0", "v1", "v2", "v3"}, 3},
        {RootKind::Ingres, {"v1", "v2", "v0"}, 1},
        {RootKind::Analytic, {"v0", "v1", "v2", "v3", "v4"}, 1},
        {RootKind::Archiver, {"v0", "v1", "v2", "v3", "v4"}, 1},
        {RootKind::NORQ, {"v0", "v1", "v2", "v3"}, 1},
    };
    // Six values serve the kind with the most parameters; the kinds with fewer leave the rest
    // unread. The distinct texts make a swapped pair visible in the stored list.
    const CString values[] = {"v0", "v1", "v2", "v3", "v4", "v5"};
    for (const Case& c : cases)
    {
        const AWorkBarDlg::RootKindInfo& info = AWorkBarDlg::GetRootKindInfo(c.eKind);
        SCOPED_TRACE(info.pszOperation);
        // Pointers rather than strings, since null has to mean "not given", which is something
        // else than an empty text.
        const CString* all[] = {&values[0], &values[1], &values[2], &values[3], &values[4], &values[5]};
        // The static_cast relies on the fake factories installed in SetUp. A null result stays
        // null through the cast, so the check below still catches it.
        auto* pRoot = static_cast<AFakeRootNode*>(CallRootOperation(*m_pWorkBar, c.eKind, all));
        ASSERT_NE(pRoot, nullptr);
        EXPECT_EQ(Stored(pRoot), c.stored);
        // Goes over all positions, so a secret mark on a wrong position fails just like a missing
        // one on the password.
        for (int i = 0; i < info.nValues; ++i)
            EXPECT_EQ(pRoot->IsStoredParameterSecret(i), i == c.nPasswordPosition) << "position " << i;

        // One required value missing: nothing is kept and the root's login dialog asks.
        const CString* missing[] = {&values[0], &values[1], &values[2], &values[3], &values[4], &values[5]};
        // The required values come before the optional ones, so nRequired - 1 is the last required
        // argument. The index needs nRequired to be at least 1.
        missing[info.nRequired - 1] = nullptr;
        pRoot = static_cast<AFakeRootNode*>(CallRootOperation(*m_pWorkBar, c.eKind, missing));
        ASSERT_NE(pRoot, nullptr);
        EXPECT_TRUE(Stored(pRoot).empty());
        // The fake records what it was handed, with "(null)" for a null pointer. This shows that
        // the gap reached the root as null and was not turned into an empty text on the way.
        EXPECT_EQ(pRoot->GetValues()[static_cast<size_t>(info.nRequired - 1)], "(null)");

        // A missing optional value keeps its place, empty.
        if (info.nRequired < info.nValues)
        {
            const CString* optional[] = {&values[0], &values[1], &values[2],
                                         &values[3], &values[4], &values[5]};
            optional[info.nValues - 1] = nullptr;
            pRoot = static_cast<AFakeRootNode*>(CallRootOperation(*m_pWorkBar, c.eKind, optional));
            ASSERT_NE(pRoot, nullptr);
            std::vector<std::string> expected = c.stored;
            // This replaces the last stored value although the missing one is the last argument.
            // Both are the same in each row except Ingres, where "v0" is stored last, so the line
            // fits Ingres only while all three of its values are required.
            expected.back() = "";
            EXPECT_EQ(Stored(pRoot), expected);
        }
    }
}

// The tree grows to project, folder, "scott", "tables", "EMP". From "EMP" a new root has to climb
// three levels to the folder, while a new folder or file stays where the selection is.
TEST_F(WorkBarRootsTest, RootGoesUnderTheProjectOrFolderOfTheSelectionFoldersAndFilesUnderTheSelection)
{
    ATreeProject* pProject = m_pWorkBar->GetProjectElement();
    // The text holds a single backslash. The node returned still has the project as its parent, so
    // the separator in the name does not put it a level deeper.
    const CString strFolder = "work\\reports";
    ATreeElement* pFolder = m_pWorkBar->InsertNewFolder(&strFolder);
    ASSERT_NE(pFolder, nullptr);
    // PeekActiveElement is used below because it only reads the pointer. GetActiveElement would
    // first take over the selection and so hide a folder that had not been made active.
    EXPECT_EQ(pFolder->GetParentElement(), pProject);
    EXPECT_EQ(m_pWorkBar->PeekActiveElement(), pFolder) << "a new folder is selected and active";
    EXPECT_EQ(m_pTree->GetSelectedItem(), pFolder->GetTreeItem());

    ATreeElement* pFirst = Oracle("scott");
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->GetParentElement(), pFolder);
    EXPECT_EQ(m_pWorkBar->PeekActiveElement(), pFirst);
    EXPECT_EQ(m_pTree->GetSelectedItem(), pFirst->GetTreeItem());
    // The counter is back at 0 after the operation, while the fake saw 1 during its login. Both
    // checks are needed: a counter that was never raised would pass the first one alone.
    EXPECT_EQ(m_pWorkBar->IsInsertingRoot(), 0);
    EXPECT_EQ(AFakeRootNode::InsertingFlagSeen(), 1) << "set while the root logs in";

    // A table deep in the connection is selected: the next root still goes to the folder.
    ARecordingNode* pTables = Add("tables", pFirst, 9);
    ARecordingNode* pTable = Add("EMP", pTables, 5);
    Select(pTable);
    // No values are given, so the root goes through its login dialog; the fake shows that with
    // "dialog" in its label.
    ATreeElement* pSecond = m_pWorkBar->InsertNewMySqlRoot();
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pSecond->GetParentElement(), pFolder);
    EXPECT_STREQ(m_pTree->GetItemText(pSecond->GetTreeItem()), "MySql : dialog");

    // Folders and files go straight under the selected node.
    Select(pTable);
    const CString strSub = "sub";
    ATreeElement* pSub = m_pWorkBar->InsertNewFolder(&strSub);
    ASSERT_NE(pSub, nullptr);
    EXPECT_EQ(pSub->GetParentElement(), pTable);
    Select(pTables);
    m_pWorkBar->AddFile("/tmp/scripts/emp.sql");
    // AddFile hands back no node, so the file is looked up by its place: it is appended behind
    // "EMP", the first child of "tables".
    const HTREEITEM hFile = m_pTree->GetNextSiblingItem(pTable->GetTreeItem());
    ASSERT_NE(hFile, nullptr);
    // GetElement can give a node of another class; the dynamic_cast turns that, like a missing
    // record, into null for the check below.
    auto* pFile = dynamic_cast<ATreeFile*>(m_pWorkBar->GetElement(hFile));
    ASSERT_NE(pFile, nullptr);
    EXPECT_EQ(pFile->GetParentElement(), pTables);
    EXPECT_STREQ(pFile->GetFilePath(), "/tmp/scripts/emp.sql");
    EXPECT_EQ(m_pWorkBar->PeekActiveElement(), pTables) << "a new file is neither selected nor active";
    EXPECT_TRUE(m_pTree->GetItemState(pTables->GetTreeItem(), TVIS_EXPANDED) & TVIS_EXPANDED);

    // With the project selected a root goes to the top of the project.
    Select(pProject);
    ATreeElement* pThird = m_pWorkBar->InsertNewNORQRoot();
    ASSERT_NE(pThird, nullptr);
    EXPECT_EQ(pThird->GetParentElement(), pProject);
    // The search starts at the node itself: a folder is its own answer, "EMP" climbs to the
    // folder, and a root directly under the project gives the project.
    EXPECT_EQ(m_pWorkBar->FindProjectOrFolder(pTable), pFolder);
    EXPECT_EQ(m_pWorkBar->FindProjectOrFolder(pFolder), pFolder);
    EXPECT_EQ(m_pWorkBar->FindProjectOrFolder(pThird), pProject);
}

// A refused root has to be undone completely: no record, no tree item, no moved selection, no
// changed active node and no raised inserting counter.
TEST_F(WorkBarRootsTest, RefusedLoginLeavesListTreeAndActiveNodeUnchanged)
{
    const CString strFolder = "f";
    ATreeElement* pFolder = m_pWorkBar->InsertNewFolder(&strFolder);
    ASSERT_NE(pFolder, nullptr);
    // Taken after the folder was made, so the folder belongs to the state that must come back.
    const std::vector<std::string> namesBefore = Names();
    const UINT nItemsBefore = m_pTree->GetCount();
    // RefuseLogin returns a reference to the fakes' switch, so the assignment holds for every fake
    // root made until it is reset.
    AFakeRootNode::RefuseLogin() = TRUE;
    const CString user("scott"), password("tiger");
    // With user and password but no connect string the root keeps nothing and asks; the user
    // cancels.
    EXPECT_EQ(m_pWorkBar->InsertNewOracleRoot(&user, &password, nullptr), nullptr);
    // The root is made, refuses and is deleted. Nothing follows "delete " because the refused root
    // had no name yet when it went; a root that got its label logs it there.
    EXPECT_EQ(AFakeRootNode::Events(),
              (std::vector<std::string>{"made Oracle", "refused Oracle", "delete "}));
    EXPECT_EQ(Names(), namesBefore);
    EXPECT_EQ(m_pTree->GetCount(), nItemsBefore);
    EXPECT_EQ(m_pWorkBar->PeekActiveElement(), pFolder);
    EXPECT_EQ(m_pTree->GetSelectedItem(), pFolder->GetTreeItem());
    // The counter has to go down on the failure path too, otherwise the work bar would count as
    // inserting from then on.
    EXPECT_EQ(m_pWorkBar->IsInsertingRoot(), 0);

    // A kind without a root class makes nothing either.
    AFakeRootNode::RefuseLogin() = FALSE;
    // The refusal is switched off before this, so the null result can come only from the missing
    // factory. The previous factory is kept because the factories are shared by all work bars and
    // must be put back.
    AWorkBarDlg::RootFactory pfnPrevious = AWorkBarDlg::SetRootFactory(RootKind::DB2, nullptr);
    EXPECT_EQ(m_pWorkBar->InsertNewDB2Root(), nullptr);
    EXPECT_EQ(Names(), namesBefore);
    // The checks above are EXPECT and not ASSERT, so this line is reached even when one of them
    // fails.
    AWorkBarDlg::SetRootFactory(RootKind::DB2, pfnPrevious);
}

TEST_F(WorkBarRootsTest, DuplicateLabelsAreNumberedAfterTheCountAndTheHighestNumber)
{
    ATreeElement* pFirst = Oracle("scott");
    ATreeElement* pSecond = Oracle("scott");
    ATreeElement* pThird = Oracle("scott");
    ASSERT_TRUE(pFirst && pSecond && pThird);
    EXPECT_STREQ(m_pTree->GetItemText(pFirst->GetTreeItem()), "Oracle : orcl");
    EXPECT_STREQ(m_pTree->GetItemText(pSecond->GetTreeItem()), "Oracle : orcl - 2");
    EXPECT_STREQ(m_pTree->GetItemText(pThird->GetTreeItem()), "Oracle : orcl - 3");
    // The second goes; two labels remain, the highest number is 3.
    m_pWorkBar->RemoveElement(pSecond, TRUE, FALSE);
    ATreeElement* pFourth = Oracle("scott");
    ASSERT_NE(pFourth, nullptr);
    EXPECT_STREQ(m_pTree->GetItemText(pFourth->GetTreeItem()), "Oracle : orcl - 4");
}

// The result is the last number taken, so a new node gets the result plus 1. A label that begins
// with the text counts once, a number behind " - " counts with its value, and the larger of the
// two wins.
TEST_F(WorkBarRootsTest, CountSameLabelsTakesTheLargerOfCountAndNumber)
{
    // Labels repeated after nine connections were numbered from their last digit only ("X - 12"
    // counted as 2), so the next connection repeated a number already shown.
    struct Case
    {
        const char* pszId;
        std::vector<const char*> labels;
        // In {"X", "X - 2", "XY"} three labels begin with "X" and the highest number is 2, so 3
        // results. "X - 11 [4]" is one label with number 11, and the 4 in brackets is not taken.
        // "db2" counts once for "db", since its 2 does not follow " - ".
        int nExpected;
    } cases[] = {
        {"none", {"Y"}, 0},
        {"the label itself", {"X"}, 1},
        {"label, its second, a longer name", {"X", "X - 2", "XY"}, 3},
        {"number above the count", {"X", "X - 7"}, 7},
        {"two-digit number", {"X", "X - 12"}, 12},
        {"number before a count", {"X - 11 [4]"}, 11},
        {"digits of the label itself", {"db2"}, 1},
        {"prefix only, case matters", {"x - 5", "Z X - 9"}, 0},
    };
    for (const Case& c : cases)
    {
        // Empties the project for the next row but keeps the project node itself (second argument
        // FALSE). Otherwise the labels of all rows would add up.
        m_pWorkBar->RemoveElement(m_pWorkBar->GetProjectElement(), FALSE, FALSE);
        for (const char* pszLabel : c.labels)
            Add(pszLabel, m_pWorkBar->GetProjectElement());
        // This row needs another text than the rest and is picked by its description, so both
        // strings must be changed together. The std::string makes it a comparison of characters,
        // not of pointers.
        const char* pszText = std::string(c.pszId) == "digits of the label itself" ? "db" : "X";
        EXPECT_EQ(m_pWorkBar->CountSameLabels(pszText), c.nExpected) << c.pszId;
    }
}

TEST_F(WorkBarRootsTest, ActiveNodeFallsBackToTheProjectNode)
{
    ATreeProject* pProject = m_pWorkBar->GetProjectElement();
    // Only the project: it is the active node.
    EXPECT_EQ(m_pWorkBar->GetActiveElement(), pProject);

    ARecordingNode* pNode = Add("node", pProject);
    Select(pNode);
    // Unregistering the active node left the active pointer on the deleted node.
    m_pWorkBar->UnregisterElement(pNode);
    EXPECT_EQ(m_pWorkBar->PeekActiveElement(), pProject);

    // A selection no record has keeps the active node; one without an item hands over to the
    // project, whose item is selected again.
    auto* pLoose = new ARecordingNode;
    pLoose->SetName("loose");
    m_pWorkBar->AddElement(pLoose, nullptr);
    // Looks for the record whose tree item is null. pLoose was registered that way, so it becomes
    // active here; with no such record the active node would stay as it was.
    m_pWorkBar->SetActiveElement(nullptr);
    ASSERT_EQ(m_pWorkBar->PeekActiveElement(), pLoose);
    // The item goes straight into the tree without a record, so selecting it leads to no node.
    // pLoose stays active for the moment, and because it has no item, GetActiveElement then moves
    // on to the project.
    m_pTree->SelectItem(m_pTree->InsertItem("unregistered", pProject->GetTreeItem()));
    EXPECT_EQ(m_pWorkBar->GetActiveElement(), pProject);
    EXPECT_EQ(m_pTree->GetSelectedItem(), pProject->GetTreeItem());
    m_pWorkBar->UnregisterElement(pLoose);
}

TEST_F(WorkBarRootsTest, DeleteAllElementsKeepsTheProjectNode)
{
    ATreeElement* pRoot = Oracle("scott");
    ASSERT_NE(pRoot, nullptr);
    Add("child", pRoot);
    // Both logs are emptied so that they hold just what DeleteAllElements does. Roots and
    // recording nodes log separately, so the checks below fix the order within each log but not
    // between the two.
    ARecordingNode::Events().clear();
    AFakeRootNode::Events().clear();
    m_pWorkBar->DeleteAllElements();
    EXPECT_EQ(m_pWorkBar->GetElementList(), nullptr);
    EXPECT_EQ(AFakeRootNode::Events(),
              (std::vector<std::string>{"disconnect Oracle : orcl", "delete Oracle : orcl"}));
    EXPECT_EQ(ARecordingNode::Events(), (std::vector<std::string>{"disconnect child", "delete child"}));
    // The project's record is gone with the list, yet its object and its tree item remain, and the
    // active pointer falls back to it.
    ATreeProject* pProject = m_pWorkBar->GetProjectElement();
    EXPECT_EQ(m_pWorkBar->PeekActiveElement(), pProject);
    EXPECT_STREQ(m_pTree->GetItemText(pProject->GetTreeItem()), "unnamed project") << "still there";
    // Unregistering the project node (when it is registered again) never deletes it either.
    m_pWorkBar->AddElement(pProject, pProject->GetTreeItem());
    m_pWorkBar->UnregisterElement(pProject);
    EXPECT_EQ(m_pWorkBar->GetElementList(), nullptr);
    // Calls into the object after its record was removed, which works only if the node was not
    // deleted.
    EXPECT_EQ(pProject->GetElementType(), 1);
}

TEST_F(WorkBarRootsTest, LookupsByNodeConnectionAndProjectIndicator)
{
    ATreeElement* pRoot = Oracle("scott");
    ASSERT_NE(pRoot, nullptr);
    ARecordingNode* pChild = Add("tables", pRoot);
    const CString strIndicator = "ORA:scott@orcl";
    pRoot->SetProjectIndicator(&strIndicator);
    ARecordingNode* pClone = Add("clone", m_pWorkBar->GetProjectElement());
    pClone->SetClone(TRUE);
    pClone->SetProjectIndicator(&strIndicator);
    // Can live on the stack because it is never put into the list, whose removal would delete it.
    ARecordingNode unregistered;

    EXPECT_EQ(m_pWorkBar->FindElement(pChild), pChild);
    EXPECT_EQ(m_pWorkBar->FindElement(&unregistered), nullptr);
    EXPECT_EQ(m_pWorkBar->FindElement(nullptr), nullptr);
    EXPECT_EQ(m_pWorkBar->FindRootByConnection(pRoot->GetConnection()), pRoot) << "not the child";
    EXPECT_EQ(m_pWorkBar->FindRootByConnection(nullptr), nullptr);
    // Root and clone carry the same indicator, so the clone flag alone tells the source from its
    // copy.
    EXPECT_EQ(m_pWorkBar->FindSourceRoot(strIndicator), pRoot) << "not the clone";
    EXPECT_EQ(m_pWorkBar->FindSourceRoot("ora:scott@orcl"), nullptr) << "case matters";
    // "tables" was given no indicator, and still an empty text must not lead to any node.
    EXPECT_EQ(m_pWorkBar->FindSourceRoot(""), nullptr);
}

TEST_F(WorkBarRootsTest, ClonesFollowTheirSourceRootAndGoWithItsConnection)
{
    ATreeProject* pProject = m_pWorkBar->GetProjectElement();
    ATreeElement* pRoot = Oracle("scott");
    ASSERT_NE(pRoot, nullptr);
    const CString strIndicator = "ORA:scott@orcl";
    pRoot->SetProjectIndicator(&strIndicator);
    const CString info1 = "scott", info2 = "secret", info3 = "orcl";
    // Sets the same connection again to attach the three login texts, which a relinked clone is
    // expected to take over as well.
    pRoot->SetConnection(pRoot->GetConnection(), &info1, &info2, &info3);

    // Clones read from a project: one with a source, one whose source is missing, and a clone
    // below the first (it takes its parent's connection).
    ARecordingNode* pClone = Add("EMP", pProject);
    pClone->SetClone(TRUE);
    pClone->SetProjectIndicator(&strIndicator);
    ARecordingNode* pInner = Add("column", pClone);
    // Removal goes down only into nodes marked as loaded. Without these two flags "column" and the
    // file below it would be left behind when the clone goes.
    pClone->SetChildrenLoaded(TRUE);
    pInner->SetChildrenLoaded(TRUE);
    const CString strOther = "ORA:other";
    ARecordingNode* pOrphan = Add("DEPT", pProject);
    pOrphan->SetClone(TRUE);
    pOrphan->SetProjectIndicator(&strOther);

    EXPECT_EQ(m_pWorkBar->RelinkClone(pRoot, TRUE), nullptr) << "not a clone";
    EXPECT_EQ(m_pWorkBar->RelinkClone(pClone, TRUE), pRoot);
    EXPECT_EQ(pClone->GetConnection(), pRoot->GetConnection());
    EXPECT_EQ(pClone->GetConnectionInfo3(), info3);
    EXPECT_EQ(m_pWorkBar->RelinkClone(pOrphan, TRUE), nullptr);
    // The state is masked to the overlay bits. INDEXTOOVERLAYMASK moves overlay index 2 to where
    // these bits lie, giving 0x200.
    EXPECT_EQ(m_pTree->GetItemState(pOrphan->GetTreeItem(), TVIS_OVERLAYMASK), INDEXTOOVERLAYMASK(2u))
        << "marked unconnected";

    // Undoes the link made above, so that the walk over the whole tree has to restore it. "column"
    // takes its connection from the clone, so the clone must be relinked before its child.
    pClone->SetConnection(nullptr);
    m_pWorkBar->RelinkClones(m_pTree->GetRootItem());
    EXPECT_EQ(pClone->GetConnection(), pRoot->GetConnection());
    EXPECT_EQ(pInner->GetConnection(), pRoot->GetConnection()) << "from its parent";
    EXPECT_EQ(pOrphan->GetConnection(), nullptr);

    // A project file node on the connection forgets it when the connection closes.
    Select(pInner);
    m_pWorkBar->AddFile("/tmp/a.sql");
    // "column" had no children, so its first child item is the new file.
    auto* pFile =
        static_cast<ATreeFile*>(m_pWorkBar->GetElement(m_pTree->GetChildItem(pInner->GetTreeItem())));
    ASSERT_NE(pFile, nullptr);
    EXPECT_EQ(pFile->GetConnection(), pRoot->GetConnection());
    // The file hangs below the clone in the project, not below pRoot, so it is found by its
    // connection and not by its place in the tree.
    m_pWorkBar->DetachFilesFromConnection(pRoot, pRoot->GetConnection());
    EXPECT_EQ(pFile->GetConnection(), nullptr);
    EXPECT_EQ(pInner->GetConnection(), pRoot->GetConnection()) << "only file nodes";

    // Disconnecting the root first takes the clones on its connection, with their children.
    ARecordingNode::Events().clear();
    m_pWorkBar->RemoveClonesOfConnection(pRoot);
    // The tree moves its selection off each deleted item; the node that gets it gets the focus.
    EXPECT_EQ(ARecordingNode::Events(),
              (std::vector<std::string>{"disconnect column", "delete column", "focus EMP", "disconnect EMP",
                                        "delete EMP", "focus DEPT"}));
    EXPECT_EQ(m_pWorkBar->FindElement(pClone), nullptr);
    EXPECT_EQ(m_pWorkBar->FindElement(pOrphan), pOrphan) << "another connection";
    // The root itself is no clone and stays registered.
    EXPECT_NE(m_pWorkBar->FindElement(pRoot), nullptr);
}

// The project has a node that loads properly and one whose expansion leaves an item that does not
// count. The total of 4 has to hold before that item is deleted and match the tree's own count
// afterwards.
TEST_F(WorkBarRootsTest, CountItemsSkipsErrorItemsAndDeleteErrorItemsMarksTheirParentsLoaded)
{
    ATreeProject* pProject = m_pWorkBar->GetProjectElement();
    ARecordingNode* pLoaded = Add("loaded", pProject);
    ARecordingNode* pBroken = Add("broken", pProject, 0, 3);
    ASSERT_TRUE(pBroken->HasDummyElement());
    Add("leaf", pLoaded);
    m_pTree->Expand(pProject->GetTreeItem(), TVE_EXPAND);
    m_pTree->Expand(pBroken->GetTreeItem(), TVE_EXPAND);

    // CountItems adds to a counter kept in the work bar, so the caller sets it to 0 first. The
    // second call without that goes on from 4 to 8.
    m_pWorkBar->SetItemCounter(0);
    EXPECT_EQ(m_pWorkBar->CountItems(m_pTree->GetRootItem()), 4) << "project, loaded, leaf, broken";
    EXPECT_EQ(m_pWorkBar->CountItems(m_pTree->GetRootItem()), 8) << "the counter is never reset here";

    EXPECT_FALSE(pBroken->GetChildrenLoaded());
    m_pWorkBar->DeleteErrorItems(m_pTree->GetRootItem());
    EXPECT_EQ(m_pTree->GetChildItem(pBroken->GetTreeItem()), nullptr);
    // The parent is marked as loaded although its only child item was just deleted; it now counts
    // as a loaded node without children.
    EXPECT_TRUE(pBroken->GetChildrenLoaded());
    EXPECT_EQ(m_pTree->GetCount(), 4u);
}

TEST_F(WorkBarRootsTest, MainFrameCommandsMakeRootsFoldersAndFiles)
{
    CMainFrame* pFrame = m_app->GetMainFrame();
    ATreeProject* pProject = m_pWorkBar->GetProjectElement();
    // The casts rely on the kinds being numbered from 0 to kRootKinds - 1 without gaps.
    for (int nKind = 0; nKind < AWorkBarDlg::kRootKinds; ++nKind)
    {
        const AWorkBarDlg::RootKindInfo& info = AWorkBarDlg::GetRootKindInfo(static_cast<RootKind>(nKind));
        // The project's focus enables the commands (disabled commands are not carried out).
        m_pTree->SelectItem(pProject->GetTreeItem());
        pProject->OnSetFocus();
        // SendMessage returns after the command was carried out, so the new root can be checked at
        // once.
        pFrame->SendMessage(WM_COMMAND, info.nCommand);
        // If a command did nothing, the project would still be the active node and the cast would
        // give null, so a root of the previous round cannot be mistaken for a new one.
        auto* pRoot = dynamic_cast<AFakeRootNode*>(m_pWorkBar->PeekActiveElement());
        ASSERT_NE(pRoot, nullptr) << info.nCommand;
        EXPECT_EQ(static_cast<int>(pRoot->GetKind()), nKind) << info.nCommand;
        // A command passes none of the values, so the fake has recorded "(null)" once for each
        // value of the kind.
        EXPECT_EQ(pRoot->GetValues(), std::vector<std::string>(static_cast<size_t>(info.nValues), "(null)"));
        EXPECT_TRUE(Stored(pRoot).empty()) << "the user logs in through the dialog";
    }

    m_pTree->SelectItem(pProject->GetTreeItem());
    pProject->OnSetFocus();
    pFrame->SendMessage(WM_COMMAND, 32789);
    ATreeElement* pFolder = m_pWorkBar->PeekActiveElement();
    ASSERT_NE(dynamic_cast<ATreeFolder*>(pFolder), nullptr);
    EXPECT_STREQ(m_pTree->GetItemText(pFolder->GetTreeItem()), "unnamed folder");

    const std::string folder = tarvik::test::MakeTempFolder("add");
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/a.sql", "x"));
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/b.wav", "x"));
    pFolder->OnSetFocus();
    // The answer has to be queued before the command is sent, because SendMessage does not return
    // until the file dialog has been answered.
    AfxQueueCommonDialogOk(AFX_DLG_OPEN,
                           {CString((folder + "/a.sql").c_str()), CString((folder + "/b.wav").c_str())});
    pFrame->SendMessage(WM_COMMAND, 32831);
    // The files arrive in the order of the dialog's answer, and the .wav file is taken as well as
    // the .sql file.
    HTREEITEM hFirst = m_pTree->GetChildItem(pFolder->GetTreeItem());
    ASSERT_NE(hFirst, nullptr);
    EXPECT_STREQ(m_pTree->GetItemText(hFirst), "a.sql");
    EXPECT_STREQ(m_pTree->GetItemText(m_pTree->GetNextSiblingItem(hFirst)), "b.wav");
}
