// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the node kit in the running program's work tree, on two node classes made of rows
// only: a listing folder (its catalogue SELECT and count SELECT with the owner filled in, one
// object child per row with parameters from the folder and the row) and its object. Covered: the
// row's class, parameters and folder mark; count and list through a cursor of the connection's
// kind (the scripted connection) on the statement runner's worker, once; the count rules; a
// failing list that leaves nothing but the server's text; rows from another reader; Escape; the
// clone.
#include "Tree/ATreeElement.h"

#include "Windows/AClassRegistrar.h"
#include "AFakeConnection.h"
#include "AFakeCursor.h"
#include "Tree/AWorkTree.h"
#include "DBUtilities/AUtilTestHooks.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"
#include "TreeNodeTestSupport.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The %s is filled with the folder's stored position 0, with quotes doubled, so owner O'NEIL gives
// owner = 'O''NEIL'. The two selected columns must agree with nColumns and the Column(0) and
// Column(1) entries of the folder's row. The tests compare the whole text, runs of blanks
// included.
constexpr const char* kList =
    "SELECT table_name, status FROM   sys.all_tables WHERE  owner = '%s' ORDER BY table_name";
// This uses the same owner placeholder as the list. The text must keep starting with SELECT
// COUNT(1), since the scripted results are found by that beginning.
constexpr const char* kCount = "SELECT COUNT(1) FROM   sys.all_tables WHERE  owner = '%s'";

// An object node: 0 owner, 1 name, 2 status; labelled with its name.
const ATreeNodeRow kObjectRow = {.pszClassName = "AKitTestObject",
                                 .nElementType = 128,
                                 .nMultiSelectCommands = 1024,
                                 .nIconId = 153,
                                 .nImage = 9,
                                 .nParameters = 3};
// The folder of the objects of one owner.
const ATreeNodeRow kFolderRow = {
    .pszClassName = "AKitTestFolder",
    .nElementType = 129,
    .nMultiSelectCommands = 1024,
    .bFolder = TRUE,
    .nLabel = 520,
    .nIconId = 153,
    .nImage = 9,
    .nParameters = 1,
    .nRequiredParameters = 1,
    .expansion = {
        .pszList = kList,
        .pszCount = kCount,
        .fill = {0},
        .nColumns = 2,
        .pszChildClass = "AKitTestObject",
        .childParameters = {ATreeNodeRow::Own(0), ATreeNodeRow::Column(0), ATreeNodeRow::Column(1)}}};
} // namespace

// A leaf: its row has no expansion part, so an inserted object shows no placeholder and no expand
// button. The folder's row names this class only by a string, which has to stay equal to the class
// name here.
class AKitTestObject : public ATreeElement
{
    DECLARE_DYNCREATE(AKitTestObject)
public:
    // Only the row is set at construction. The values are not there yet; they arrive through
    // InitializeClass, which is why schema and name are set there and not here.
    AKitTestObject() { InitializeNode(kObjectRow); }
    void InitializeClass(CStringArray* pParameters) override
    {
        // The base call has to come first, because it stores the values that the next two lines
        // read back. With {"O'NEIL", "EMP", "VALID"} the schema becomes O'NEIL and the object name
        // EMP; the status stays readable at position 2.
        ATreeElement::InitializeClass(pParameters);
        SetSchema(StoredValue(0));
        SetObjectName(StoredValue(1));
    }
};
IMPLEMENT_DYNCREATE(AKitTestObject, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(AKitTestObject);

class AKitTestFolder : public ATreeElement
{
    DECLARE_DYNCREATE(AKitTestFolder)
public:
    // The default argument makes this the constructor without arguments that dynamic creation
    // needs. A null owner leaves the parameter list empty, while "HR" becomes position 0.
    explicit AKitTestFolder(const CString* pOwner = nullptr) { InitializeNode(kFolderRow, {pOwner}); }
};
IMPLEMENT_DYNCREATE(AKitTestFolder, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(AKitTestFolder);

namespace
{
ACursor* FakeCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    // The cast picks the cursor by the connection's real type; for another kind of connection the
    // factory answers null. The cursor is made with new and passed to the caller as a raw pointer.
    return dynamic_cast<AFakeConnection*>(pConnection) ? new AFakeCursor(pConnection, pStatement, bShowErrors)
                                                       : nullptr;
}

// Each test starts with a connected parent node in the work tree and a cursor factory that serves
// scripted results, so the statements run without a database.
class ATreeElementKitTest : public TreeNodeTest
{
protected:
    void SetUp() override
    {
        TreeNodeTest::SetUp();
        // A failed ASSERT in the base returns only from the base's SetUp. Without this check the
        // code below would go on with a tree or application that may not exist.
        if (HasFatalFailure())
            return;
        // The factory is a setting outside the fixture and outlives a test, so the former one is
        // kept for TearDown to put back.
        m_previousFactory = AUtilSetCursorFactoryForTest(FakeCursor);
        m_pParent = Add("ORCL", nullptr);
        ASSERT_NE(m_pParent, nullptr);
        const CString user = "SCOTT", password = "tiger", server = "ORCL";
        // Nodes inserted below this parent start with its user, password and server. The database
        // text is not given here and stays empty, which a later test relies on.
        m_pParent->SetConnection(&m_connection, &user, &password, &server);
        // Both settings are needed for a label such as "Tables [2]": the first lets the count
        // statement run, the second shows its result. They are set again for each test because one
        // test changes m_sCheckChild.
        Settings().m_sCheckChild = "1";
        Settings().m_sShowCount = "1";
    }
    void TearDown() override
    {
        AUtilSetCursorFactoryForTest(m_previousFactory);
        TreeNodeTest::TearDown();
    }
    APreferenceSettings& Settings() { return m_app->GetPreferenceStore()->GetSettings(); }
    // The folder of owner O'NEIL, inserted under the connected parent and registered.
    AKitTestFolder* InsertFolder()
    {
        // The quote in the name is there on purpose: it shows that statements get it doubled while
        // stored values keep it single.
        const CString owner = "O'NEIL";
        auto* pFolder = new AKitTestFolder(&owner);
        // Inserting the folder already runs the count statement, so a test must script the count
        // result before it calls this helper.
        EXPECT_TRUE(pFolder->InsertIntoTree(m_pTree, m_pParent));
        // Registration ties the node to its tree item, and the item exists only after the
        // insertion.
        m_pWorkBar->AddElement(pFolder, pFolder->GetTreeItem());
        m_pTree->SelectItem(pFolder->GetTreeItem());
        return pFolder;
    }
    // The nodes below the item, in tree order.
    std::vector<ATreeElement*> Children(ATreeElement* pNode)
    {
        // Items without a registered node are skipped, the placeholder among them. An empty result
        // therefore does not mean that the tree shows nothing below the node.
        std::vector<ATreeElement*> children;
        for (HTREEITEM h = m_pTree->GetChildItem(pNode->GetTreeItem()); h; h = m_pTree->GetNextSiblingItem(h))
            if (ATreeElement* pChild = m_pWorkBar->GetElement(h))
                children.push_back(pChild);
        return children;
    }
    // The trailing star lets a pattern match the rest of the statement, whatever the owner is. The
    // count of 2 agrees with the two rows, and the rows are deliberately not in name order, so the
    // tests can see that the order of fetching is kept.
    void ScriptTables()
    {
        m_connection.AddResult("SELECT COUNT(1)*", AFakeResult::Rows({"COUNT"}, {{"2"}}));
        m_connection.AddResult(
            "SELECT table_name*",
            AFakeResult::Rows({"TABLE_NAME", "STATUS"}, {{"EMP", "VALID"}, {"DEPT", "INVALID"}}));
    }

    // As a member, the connection lives until after TearDown has run, so it is still there while
    // the base fixture clears away the nodes that point to it.
    AFakeConnection m_connection{DBKIND_ORACLE, "Oracle"};
    ARecordingNode* m_pParent = nullptr;
    AUTIL_CURSOR_FACTORY m_previousFactory = nullptr;
};
} // namespace

TEST_F(ATreeElementKitTest, RowGivesTheClassItsNameTypeMaskFolderMarkAndParameters)
{
    const CString owner = "HR";
    AKitTestFolder folder(&owner);
    // Comparing addresses shows that the node refers to the row itself and not to a copy, so a row
    // has to live at least as long as its nodes; here the rows are constants of the file.
    EXPECT_EQ(folder.GetNodeRow(), &kFolderRow);
    EXPECT_EQ(folder.GetClassName(), "AKitTestFolder");
    EXPECT_EQ(folder.GetElementType(), 129);
    EXPECT_EQ(folder.GetMultiSelectCommands(), 1024);
    // The folder mark comes from bFolder in the row. It is separate from being a connection's root
    // node, which this folder is not.
    EXPECT_TRUE(folder.IsRootElement());
    EXPECT_FALSE(folder.IsConnectionRoot());
    EXPECT_EQ(folder.StoredValue(0), "HR");
    AKitTestFolder bare; // the project reader's: no values, none kept
    EXPECT_EQ(bare.GetStoredParameters().GetSize(), 0);
    AKitTestObject object;
    EXPECT_FALSE(object.IsRootElement());
    EXPECT_EQ(object.GetElementType(), 128);
}

TEST_F(ATreeElementKitTest, FolderCountsAndListsOneChildOfItsClassPerRowOnce)
{
    ScriptTables();
    AKitTestFolder* pFolder = InsertFolder();
    // "Tables" is the text of label string 520 of the row, and 2 is the value of the scripted
    // count row.
    EXPECT_EQ(Text(pFolder->GetTreeItem()), "Tables [2]");
    EXPECT_TRUE(pFolder->HasDummyElement());
    // The placeholder is made once it is reached, as the folder's only child with the kit's text.
    const HTREEITEM hPlaceholder = m_pTree->GetChildItem(pFolder->GetTreeItem());
    ASSERT_NE(hPlaceholder, nullptr);
    EXPECT_EQ(pFolder->GetDummyItem(), hPlaceholder);
    EXPECT_EQ(Text(hPlaceholder), "Error loading tree element ");
    EXPECT_EQ(m_pTree->GetNextSiblingItem(hPlaceholder), nullptr);
    // Names enter the statements as literals, quotes doubled.
    EXPECT_EQ(m_connection.ExecutedTexts(),
              (std::vector<CString>{"SELECT COUNT(1) FROM   sys.all_tables WHERE  owner = 'O''NEIL'"}));

    // The count statement is dropped from the record, so the next comparison sees just what the
    // expansion sends.
    m_connection.ClearRecord();
    pFolder->OnExpanding();
    EXPECT_EQ(
        m_connection.ExecutedTexts(),
        (std::vector<CString>{
            "SELECT table_name, status FROM   sys.all_tables WHERE  owner = 'O''NEIL' ORDER BY table_name"}));
    EXPECT_TRUE(pFolder->GetChildrenLoaded());
    EXPECT_FALSE(pFolder->HasDummyElement());
    const std::vector<ATreeElement*> children = Children(pFolder);
    // This has to stop the test on a wrong size, since the loop uses its index on two arrays of
    // two entries.
    ASSERT_EQ(children.size(), 2u);
    const char* names[] = {"EMP", "DEPT"};
    const char* statuses[] = {"VALID", "INVALID"};
    for (size_t i = 0; i < children.size(); ++i)
    {
        ATreeElement* pChild = children[i];
        ASSERT_NE(dynamic_cast<AKitTestObject*>(pChild), nullptr) << i;
        EXPECT_EQ(pChild->GetClassName(), "AKitTestObject");
        EXPECT_EQ(Text(pChild->GetTreeItem()), names[i]);
        // The schema comes from the folder's position 0 and has its single quote. The doubling
        // belongs to the statement text and never reaches the stored values.
        EXPECT_EQ(pChild->GetSchema(), "O'NEIL");
        EXPECT_EQ(pChild->GetObjectName(), names[i]);
        // Position 2 is filled from the second column, following the order of childParameters: own
        // value 0, column 0, column 1.
        EXPECT_EQ(pChild->StoredValue(2), statuses[i]);
        EXPECT_EQ(pChild->GetConnection(), &m_connection);
        EXPECT_FALSE(pChild->HasDummyElement()) << "a leaf announces no children";
    }

    m_connection.ClearRecord();
    pFolder->OnExpanding();
    EXPECT_TRUE(m_connection.ExecutedTexts().empty()) << "loaded children are not read again";
    EXPECT_EQ(Children(pFolder).size(), 2u);
}

TEST_F(ATreeElementKitTest, CountIsUnknownWithoutCheckChildWhileAProjectIsReadAndWhenItFails)
{
    // An expected -1 stands for an unknown count, which differs from a count of 0. The cases
    // change one condition at a time against the first, which counts normally.
    struct Case
    {
        const char* pszCase;
        const char* pszCheckChild;
        BOOL bLoading;
        BOOL bFails;
        int nExpected;
    };
    const Case cases[] = {
        {"counted", "1", FALSE, FALSE, 2},
        {"CheckChild 0", "0", FALSE, FALSE, -1},
        {"project being read", "1", TRUE, FALSE, -1},
        {"count refused", "1", FALSE, TRUE, -1},
    };
    for (const Case& c : cases)
    {
        // A new connection for each case starts with an empty record, so the number of statements
        // checked below belongs to this case alone.
        AFakeConnection connection(DBKIND_ORACLE, "Oracle");
        connection.AddResult("SELECT COUNT(1)*",
                             c.bFails ? AFakeResult::Error(AFakeResult::FAIL_EXECUTE, "ORA-942")
                                      : AFakeResult::Rows({"COUNT"}, {{"2"}}));
        const CString owner = "HR";
        AKitTestFolder folder(&owner);
        // The folder is never inserted into the tree; it needs only a connection, because
        // checkChild is called directly.
        folder.SetConnection(&connection);
        Settings().m_sCheckChild = c.pszCheckChild;
        m_pWorkBar->SetLoadingProject(c.bLoading);
        EXPECT_EQ(folder.checkChild(), c.nExpected) << c.pszCase;
        // The loading mark belongs to the work bar, not to the folder, so it must be cleared
        // before anything else inserts or counts nodes.
        m_pWorkBar->SetLoadingProject(FALSE);
        // The unknown counts come about in two ways. With CheckChild 0 or a project being read, no
        // statement is sent; a refused count is sent once and fails, giving -1 with one statement.
        EXPECT_EQ(connection.ExecutedTexts().size(), c.nExpected == 2 || c.bFails ? 1u : 0u) << c.pszCase;
    }
}

TEST_F(ATreeElementKitTest, RowsMayComeFromAnotherReaderAndAFailedReadLeavesOnlyTheServersText)
{
    // Only the count is scripted, which the insertion needs. The list has no result on this
    // connection, so the rows below can come only from the readers.
    m_connection.AddResult("SELECT COUNT(1)*", AFakeResult::Rows({"COUNT"}, {{"3"}}));
    AKitTestFolder* pFolder = InsertFolder();
    std::vector<CString> statements;
    // A reader that hands two rows over and then reports the server's failure, as a worker would.
    auto failing = [&](AConnection* pConnection, const CString& statement, int nColumns,
                       const ATreeElement::CatalogueCancelCheck&, const ATreeElement::CatalogueRowSink& sink,
                       CString& error)
    {
        // A reader is given the folder's connection, the statement with the owner already filled
        // in and the number of columns of the row. The test checks all three before it delivers
        // anything.
        EXPECT_EQ(pConnection, &m_connection);
        EXPECT_EQ(nColumns, 2);
        statements.push_back(statement);
        // The sink takes one value for each column, in the order of the SELECT, and makes the
        // child at once. That is why a later failure has children to take back.
        sink({"EMP", "VALID"});
        sink({"DEPT", "VALID"});
        error = "ORA-01013: user requested cancel of current operation";
        // The cast gives the lambda a plain int result instead of the enumeration's type.
        return static_cast<int>(ATreeElement::kReadFailed);
    };
    EXPECT_FALSE(pFolder->ExpandFromCatalogue(failing));
    ASSERT_EQ(statements.size(), 1u);
    EXPECT_EQ(statements[0],
              "SELECT table_name, status FROM   sys.all_tables WHERE  owner = 'O''NEIL' ORDER BY table_name");
    EXPECT_TRUE(Children(pFolder).empty()) << "the children made before the failure are gone";
    EXPECT_FALSE(pFolder->GetChildrenLoaded()) << "the next expansion tries again";
    ASSERT_TRUE(pFolder->HasDummyElement());
    // The error text is appended to the placeholder's normal text, which already ends in a blank.
    EXPECT_EQ(Text(pFolder->GetDummyItem()),
              "Error loading tree element ORA-01013: user requested cancel of current operation");

    // The same folder is expanded a second time, now with a reader that succeeds. It shows that
    // the failure left nothing behind: one row gives one child, and the error placeholder is gone.
    auto working = [](AConnection*, const CString&, int, const ATreeElement::CatalogueCancelCheck&,
                      const ATreeElement::CatalogueRowSink& sink, CString&)
    {
        sink({"BONUS", "VALID"});
        return static_cast<int>(ATreeElement::kReadDone);
    };
    EXPECT_TRUE(pFolder->ExpandFromCatalogue(working));
    ASSERT_EQ(Children(pFolder).size(), 1u);
    EXPECT_EQ(Children(pFolder)[0]->GetObjectName(), "BONUS");
    EXPECT_FALSE(pFolder->HasDummyElement());
}

TEST_F(ATreeElementKitTest, EscapeAnsweredYesStopsTheRowsAndLeavesTheCancelPlaceholder)
{
    ScriptTables();
    AKitTestFolder* pFolder = InsertFolder();
    // The hook answers the question in place of a message box, which would otherwise wait for a
    // user.
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDYES; });
    // The key is posted and not sent, so it waits in the queue until the cancel check looks for
    // it. Posted before the expansion, it is there before the first row.
    ASSERT_TRUE(::PostMessage(m_pTree->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0));
    int nRows = 0;
    // A reader on this thread asks the cancel check before each row, as the runner's wait does
    // when input arrives.
    auto reader = [&](AConnection*, const CString&, int,
                      const ATreeElement::CatalogueCancelCheck& cancelRequested,
                      const ATreeElement::CatalogueRowSink& sink, CString&)
    {
        for (const char* pszName : {"A", "B", "C"})
        {
            // The check stands before the sink, so a cancelled read hands over no further row.
            // Here "A" is already refused and nRows stays 0.
            if (cancelRequested())
                return static_cast<int>(ATreeElement::kReadCanceled);
            sink({pszName, "VALID"});
            ++nRows;
        }
        return static_cast<int>(ATreeElement::kReadDone);
    };
    // A cancelled read counts as a finished expansion: the result is TRUE and the children are
    // marked loaded. A failed read gives FALSE and leaves the mark unset.
    EXPECT_TRUE(pFolder->ExpandFromCatalogue(reader));
    EXPECT_EQ(nRows, 0) << "the first row already finds the key, and the read stops";
    EXPECT_TRUE(Children(pFolder).empty());
    EXPECT_TRUE(pFolder->GetChildrenLoaded());
    ASSERT_TRUE(pFolder->HasDummyElement());
    // The two blanks are right: one ends the normal placeholder text, the other begins the cancel
    // text.
    EXPECT_EQ(Text(pFolder->GetDummyItem()),
              "Error loading tree element  - Expand has been canceled by user !!!");
}

TEST_F(ATreeElementKitTest, ANodeKeepsTheConnectionTextsItWentInWithWhateverItsParentTakesLater)
{
    ScriptTables();
    AKitTestFolder* pFolder = InsertFolder();
    const CString user = "ADAMS", database = "SALES";
    // The arguments fill the texts by position: user is 1, password 2, server 3 and database 4. A
    // null pointer means that the text is left as it was.
    m_pParent->SetConnection(&m_connection, &user, nullptr, nullptr, &database);
    EXPECT_EQ(m_pParent->GetConnectionInfo1(), "ADAMS");
    EXPECT_EQ(m_pParent->GetConnectionInfo2(), "tiger") << "a text not given stays";
    EXPECT_EQ(m_pParent->GetConnectionInfo4(), "SALES");
    const CString server = "TEST";
    pFolder->SetConnection(&m_connection, nullptr, nullptr, &server);
    const std::vector<std::string> folder = {
        pFolder->GetConnectionInfo1().GetString(), pFolder->GetConnectionInfo2().GetString(),
        pFolder->GetConnectionInfo3().GetString(), pFolder->GetConnectionInfo4().GetString(),
        pFolder->GetConnectionInfo5().GetString()};
    // SCOTT and tiger were taken over at insertion, TEST is the folder's own change, and text 4 is
    // empty because SALES reached the parent only after the folder was inserted.
    EXPECT_EQ(folder, (std::vector<std::string>{"SCOTT", "tiger", "TEST", "", ""}));
    EXPECT_EQ(m_pParent->GetConnectionInfo3(), "ORCL") << "the folder's own text is not its parent's";
}

TEST_F(ATreeElementKitTest, CloneIsTheSameClassWithTheSameParametersOnTheGivenConnection)
{
    ScriptTables();
    AKitTestFolder* pFolder = InsertFolder();
    AFakeConnection other(DBKIND_ORACLE, "Oracle");
    // The other connection would count 5. The clone's name still says 2 below, so it was taken
    // from the source's item and not from a new count.
    other.AddResult("SELECT COUNT(1)*", AFakeResult::Rows({"COUNT"}, {{"5"}}));
    ARecordingNode* pProjectFolder = Add("Folder", nullptr);
    ASSERT_NE(pProjectFolder, nullptr);
    // Clone also inserts the new node below the given parent, as its tree item and parent show.
    // Registering it with the work bar is left to the caller, as after InsertIntoTree.
    ATreeElement* pClone = pFolder->Clone(pProjectFolder, &other);
    ASSERT_NE(pClone, nullptr);
    m_pWorkBar->AddElement(pClone, pClone->GetTreeItem());
    EXPECT_NE(dynamic_cast<AKitTestFolder*>(pClone), nullptr);
    EXPECT_TRUE(pClone->IsClone());
    EXPECT_EQ(pClone->StoredValue(0), "O'NEIL");
    EXPECT_EQ(pClone->GetConnection(), &other);
    EXPECT_EQ(pClone->GetName(), "Tables [2]") << "named with the item text of the source";
    EXPECT_EQ(pClone->GetParentElement(), pProjectFolder);
    // The parent (no project node) works on the clone's connection with the source's texts.
    EXPECT_EQ(pProjectFolder->GetConnection(), &other);
    // The project folder had no connection of its own. SCOTT and ORCL reach it from the source
    // folder, which took them from its own parent when it was inserted.
    EXPECT_EQ(pProjectFolder->GetConnectionInfo1(), "SCOTT");
    EXPECT_EQ(pProjectFolder->GetConnectionInfo3(), "ORCL");
    EXPECT_EQ(pFolder->GetConnection(), &m_connection) << "the source keeps its own";
}
