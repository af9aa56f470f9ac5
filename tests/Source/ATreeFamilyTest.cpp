// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the node kit's dispatch from a family's descriptor and a node's row, in the running
// program's work tree, on node classes written with the ceremony macros: the family's menu head
// and focus commands before the row's and its hooks; what a node no statement counts answers by
// its shape; a leaf's expansion; Refresh; the one reader with the connection's hold, the family's
// worker steps and literal; a root's folders from its row with its values; the constructor's
// argument order and the number parameter.
#include "Tree/ATreeFamily.h"
#include "Tree/ATreeNodeClass.h"

#include "AFakeConnection.h"
#include "AFakeCursor.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "DBUtilities/AUtilTestHooks.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"
#include "TreeNodeTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The family the next node made takes (each test sets it before it makes its nodes).
const ATreeFamily* g_pFamily = &kPlainFamily;
std::vector<std::string> g_hooks; // what the hooks of kHookedRow did, in order
} // namespace

class AFamilyTestElement : public ATreeElement
{
public:
    AFamilyTestElement() : ATreeElement(*g_pFamily) {}
};
TARVIK_TREE_NODE(AFamilyTestLeaf, AFamilyTestElement);
TARVIK_TREE_NODE(AFamilyTestBare, AFamilyTestElement);
TARVIK_TREE_NODE(AFamilyTestObject, AFamilyTestElement);
TARVIK_TREE_NODE(AFamilyTestAnnounced, AFamilyTestElement);
TARVIK_TREE_NODE(AFamilyTestFolder, AFamilyTestElement);
TARVIK_TREE_NODE(AFamilyTestKey, AFamilyTestElement);
TARVIK_TREE_NODE(AFamilyTestHooked, AFamilyTestElement);
TARVIK_TREE_NODE(AFamilyTestSilent, AFamilyTestElement);
TARVIK_TREE_NODE(AFamilyTestStepped, AFamilyTestElement);
class AFamilyTestServer : public AFamilyTestElement
{
    TARVIK_TREE_NODE_BODY(AFamilyTestServer)
    CString RowValue(int nValue) override { return nValue == 0 ? "schema" : "42"; }
};

namespace
{
using Row = ATreeNodeRow;
constexpr const char* kList = "SELECT name, id FROM   objects WHERE  owner = '%s'";
constexpr const char* kCount = "SELECT COUNT(1) FROM   objects WHERE  owner = '%s'";
// A leaf: 0 schema, 1 name, 2 owner id (a number), made with schema, owner id and name.
constexpr ATreeNodeRow kLeafRow = {.pszClassName = "AFamilyTestLeaf",
                                   .nElementType = 130,
                                   .nSchemaParameter = 0,
                                   .nObjectNameParameter = 1,
                                   .nIconId = 153,
                                   .nImage = 9,
                                   .nParameters = 3,
                                   .nRequiredParameters = 3,
                                   .nNumberParameter = 2,
                                   .arguments = {0, 2, 1}};
constexpr ATreeNodeRow kBareRow = {.pszClassName = "AFamilyTestBare", .nElementType = 131, .nImage = 9};
constexpr ATreeNodeRow kObjectRow = {
    .pszClassName = "AFamilyTestObject", .nElementType = 132, .nImage = 9, .object = {.bObject = TRUE}};
constexpr ATreeNodeRow kAnnouncedRow = {
    .pszClassName = "AFamilyTestAnnounced", .nElementType = 133, .nImage = 9, .children = {1, 1}};
constexpr ATreeNodeRow::Expansion kObjects = {
    .pszList = kList,
    .pszCount = kCount,
    .fill = {0},
    .nColumns = 2,
    .pszChildClass = "AFamilyTestLeaf",
    .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}};
// A listing folder of an owner (stored parameter 0), and a listing node that is no folder.
constexpr ATreeNodeRow kFolderRow = {.pszClassName = "AFamilyTestFolder",
                                     .nElementType = 134,
                                     .bFolder = TRUE,
                                     .nLabel = 520,
                                     .nImage = 9,
                                     .nParameters = 1,
                                     .nRequiredParameters = 1,
                                     .expansion = kObjects};
constexpr ATreeNodeRow kKeyRow = {.pszClassName = "AFamilyTestKey",
                                  .nElementType = 135,
                                  .nImage = 9,
                                  .nParameters = 1,
                                  .nRequiredParameters = 1,
                                  .expansion = kObjects};
constexpr ATreeNodeRow kSilentRow = {
    .pszClassName = "AFamilyTestSilent", .nElementType = 138, .nImage = 9, .commands = {.bNoMenu = TRUE}};
// The listing folder with a step of its own on the reader's runner, after the family's.
constexpr ATreeNodeRow kSteppedRow = {
    .pszClassName = "AFamilyTestStepped",
    .nElementType = 139,
    .bFolder = TRUE,
    .nImage = 9,
    .nParameters = 1,
    .nRequiredParameters = 1,
    .expansion = kObjects,
    .hooks = {.pfnPrepareRead = [](ATreeElement& node, ATreeRead, AStatementRunner& runner)
              {
                  auto* pConnection = static_cast<AFakeConnection*>(node.GetConnection());
                  AStatementRunner::WorkerSteps steps = runner.TakeWorkerSteps();
                  steps.fnAfterExecute = [pConnection] { pConnection->Record("row step"); };
                  runner.SetWorkerSteps(std::move(steps));
              }}};
// A root-like node whose folders take its values 0 and 1, each as many as it stores.
constexpr ATreeNodeRow kServerRow = {.pszClassName = "AFamilyTestServer",
                                     .nElementType = 136,
                                     .bFolder = TRUE,
                                     .nImage = 9,
                                     .folders = {.apszClasses = {"AFamilyTestLeaf", "AFamilyTestBare"},
                                                 .parameters = {Row::Value(0), Row::Value(1)},
                                                 .bUpToOwnCount = TRUE}};
// A leaf with every hook, each recording itself.
constexpr ATreeNodeRow kHookedRow = {
    .pszClassName = "AFamilyTestHooked",
    .nElementType = 137,
    .nImage = 9,
    .commands = {.menu = {{32837, 392}}, .focus = {32837}},
    .hooks = {.pfnExpand = [](ATreeElement&) { g_hooks.push_back("expand"); },
              .pfnCount = [](ATreeElement&) { return 42; },
              .pfnRefresh =
                  [](ATreeElement& node)
              {
                  g_hooks.push_back("refresh");
                  node.RefreshAsFamily();
              },
              .pfnMenu = [](ATreeElement&) { g_hooks.push_back("menu"); },
              .pfnFocus =
                  [](ATreeElement&)
              {
                  g_hooks.push_back("focus");
                  return FALSE;
              }}};
} // namespace

TARVIK_TREE_NODE_DEFINE(AFamilyTestLeaf, kLeafRow)
TARVIK_TREE_NODE_DEFINE(AFamilyTestBare, kBareRow)
TARVIK_TREE_NODE_DEFINE(AFamilyTestObject, kObjectRow)
TARVIK_TREE_NODE_DEFINE(AFamilyTestAnnounced, kAnnouncedRow)
TARVIK_TREE_NODE_DEFINE(AFamilyTestFolder, kFolderRow)
TARVIK_TREE_NODE_DEFINE(AFamilyTestKey, kKeyRow)
TARVIK_TREE_NODE_DEFINE(AFamilyTestHooked, kHookedRow)
TARVIK_TREE_NODE_DEFINE(AFamilyTestServer, kServerRow)
TARVIK_TREE_NODE_DEFINE(AFamilyTestSilent, kSilentRow)
TARVIK_TREE_NODE_DEFINE(AFamilyTestStepped, kSteppedRow)

namespace
{
// A connection of a kind that holds itself for each run and writes its own literals.
class AHoldingConnection : public AFakeConnection
{
public:
    AHoldingConnection() : AFakeConnection(DBKIND_POSTGRESQL, "PostgreSQL") {}
    CString LiteralInside(const CString& value) const override
    {
        CString text = AFakeConnection::LiteralInside(value);
        text.Replace("\\", "\\\\");
        return text;
    }
    BOOL TakeForRun() override
    {
        Record("take");
        return TRUE;
    }
    void RunExecuted() override { Record("executed"); }
    void GiveBackAfterRun(BOOL bTaken) override { Record(bTaken ? "give back" : "leave held"); }
};

ACursor* FakeCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    return dynamic_cast<AFakeConnection*>(pConnection) ? new AFakeCursor(pConnection, pStatement, bShowErrors)
                                                       : nullptr;
}

// The command ids of menu entries ("id caption").
std::vector<std::string> Ids(const std::vector<std::string>& entries)
{
    std::vector<std::string> ids;
    for (const std::string& entry : entries)
        ids.push_back(entry.substr(0, entry.find(' ')));
    return ids;
}

class ATreeFamilyTest : public TreeNodeTest
{
protected:
    void SetUp() override
    {
        TreeNodeTest::SetUp();
        if (HasFatalFailure())
            return;
        m_previousFactory = AUtilSetCursorFactoryForTest(FakeCursor);
        m_pParent = Add("ORCL", nullptr);
        ASSERT_NE(m_pParent, nullptr);
        m_pParent->SetConnection(&m_connection);
        Settings().m_sCheckChild = "1";
        Settings().m_sShowCount = "1";
        g_hooks.clear();
    }
    void TearDown() override
    {
        g_pFamily = &kPlainFamily;
        AUtilSetCursorFactoryForTest(m_previousFactory);
        TreeNodeTest::TearDown();
    }
    APreferenceSettings& Settings() { return m_app->GetPreferenceStore()->GetSettings(); }
    // A node of the class made in the family with these stored parameters, inserted under the
    // connected parent, registered and selected.
    template <class TNode, class... TValues>
    TNode* Insert(const ATreeFamily& family, const TValues&... values)
    {
        g_pFamily = &family;
        auto* pNode = new TNode(&values...);
        EXPECT_TRUE(pNode->InsertIntoTree(m_pTree, m_pParent));
        m_pWorkBar->AddElement(pNode, pNode->GetTreeItem());
        m_pTree->SelectItem(pNode->GetTreeItem());
        return pNode;
    }
    const CString m_owner = "O'\\N";
    std::vector<ATreeElement*> Children(ATreeElement* pNode)
    {
        std::vector<ATreeElement*> children;
        for (HTREEITEM h = m_pTree->GetChildItem(pNode->GetTreeItem()); h; h = m_pTree->GetNextSiblingItem(h))
            if (ATreeElement* pChild = m_pWorkBar->GetElement(h))
                children.push_back(pChild);
        return children;
    }
    BOOL Enabled(UINT nCommand) { return m_app->GetMainFrame()->IsCommandEnabled(nCommand); }

    AHoldingConnection m_connection;
    ARecordingNode* m_pParent = nullptr;
    AUTIL_CURSOR_FACTORY m_previousFactory = nullptr;
};
} // namespace

TEST_F(ATreeFamilyTest, MenuAndFocusComeFromTheFamilyBeforeTheRowsAndItsHooks)
{
    constexpr ATreeFamily kFamily = {.menu = {{32848}, {8773, 0, ATreeNodeRow::kNeedsConnection}},
                                     .focusOn = {32848},
                                     .focusOff = {32847},
                                     .focusConnected = {8773},
                                     .focusObjectNodes = {32910}};
    AFamilyTestHooked* pHooked = Insert<AFamilyTestHooked>(kFamily);
    AFamilyTestObject* pObject = Insert<AFamilyTestObject>(kFamily);
    const std::vector<std::string> common = Ids(MenuOf(m_pParent));
    std::vector<std::string> expected = common;
    for (const char* pszId : {"-", "32848", "8773", "-", "32837"})
        expected.emplace_back(pszId);
    EXPECT_EQ(Ids(MenuOf(pHooked)), expected);
    ASSERT_FALSE(g_hooks.empty());
    EXPECT_EQ(g_hooks.back(), "menu") << "after the row's entries (the selection gave the focus before)";

    m_app->GetMainFrame()->SetCommandEnabled(32847, TRUE);
    pHooked->OnSetFocus();
    EXPECT_TRUE(Enabled(32848));
    EXPECT_FALSE(Enabled(32847));
    EXPECT_TRUE(Enabled(8773)) << "the node has its parent's connection";
    EXPECT_FALSE(Enabled(32910)) << "no object node";
    EXPECT_FALSE(Enabled(32837)) << "the focus hook said FALSE: the row's commands stay off";
    EXPECT_EQ(g_hooks.back(), "focus");
    pObject->SetConnection(nullptr);
    pObject->OnSetFocus();
    EXPECT_FALSE(Enabled(8773));
    EXPECT_TRUE(Enabled(32910));

    // A family whose menu is for folders only: a node that is none just selects its item.
    constexpr ATreeFamily kFoldersOnly = {.menu = {{32848}}, .bMenuOnFoldersOnly = TRUE};
    AFamilyTestObject* pQuiet = Insert<AFamilyTestObject>(kFoldersOnly);
    m_pTree->SelectItem(m_pParent->GetTreeItem());
    EXPECT_TRUE(MenuOf(pQuiet).empty());
    EXPECT_EQ(m_pTree->GetSelectedItem(), pQuiet->GetTreeItem());
    // A row without a menu: nothing at all, the selection stays.
    AFamilyTestSilent* pSilent = Insert<AFamilyTestSilent>(kFamily);
    m_pTree->SelectItem(m_pParent->GetTreeItem());
    EXPECT_TRUE(MenuOf(pSilent).empty());
    EXPECT_EQ(m_pTree->GetSelectedItem(), m_pParent->GetTreeItem());
}

TEST_F(ATreeFamilyTest, ANodeNoStatementCountsAnswersAsItsRowOrItsFamilySaysForItsShape)
{
    constexpr ATreeFamily kUnknownWhileOff = {.answers = {.leaf = {0, -1}, .children = {1, -1}}};
    constexpr ATreeFamily kObjects = {.answers = {.objectLeaf = {0, -1}}};
    constexpr ATreeFamily kKeys = {.answers = {.listingNode = {1, -1}}};
    constexpr ATreeFamily kFailedIsNone = {.reading = {.nFailedCount = 0}};
    m_connection.AddResult("SELECT COUNT(1)*", AFakeResult::Rows({"COUNT"}, {{"7"}}));
    struct Case
    {
        const char* pszCase;
        const ATreeFamily& family;
        ATreeElement* (*pfnNew)();
        int nCounting;
        int nNotCounting;
    };
    auto leaf = []() -> ATreeElement* { return new AFamilyTestLeaf; };
    auto object = []() -> ATreeElement* { return new AFamilyTestObject; };
    auto announced = []() -> ATreeElement* { return new AFamilyTestAnnounced; };
    auto server = []() -> ATreeElement* { return new AFamilyTestServer; };
    auto hooked = []() -> ATreeElement* { return new AFamilyTestHooked; };
    auto key = []() -> ATreeElement*
    {
        const CString owner = "HR";
        return new AFamilyTestKey(&owner);
    };
    const Case cases[] = {
        {"plain leaf", kPlainFamily, leaf, 0, 0},
        {"plain folders", kPlainFamily, server, -1, -1},
        {"leaf, unknown while not counting", kUnknownWhileOff, leaf, 0, -1},
        {"folders announced", kUnknownWhileOff, server, 1, -1},
        {"object leaf", kObjects, object, 0, -1},
        {"a leaf in a family of object answers", kObjects, leaf, 0, 0},
        {"the row answers itself", kUnknownWhileOff, announced, 1, 1},
        {"a listing node counted", kPlainFamily, key, 7, -1},
        {"a listing node announced", kKeys, key, 1, -1},
        {"the count hook", kPlainFamily, hooked, 42, 42},
    };
    for (const Case& c : cases)
    {
        g_pFamily = &c.family;
        ATreeElement* pNode = c.pfnNew();
        pNode->SetConnection(&m_connection);
        Settings().m_sCheckChild = "1";
        EXPECT_EQ(pNode->checkChild(), c.nCounting) << c.pszCase;
        Settings().m_sCheckChild = "0";
        EXPECT_EQ(pNode->checkChild(), c.nNotCounting) << c.pszCase << ", CheckChild 0";
        delete pNode;
    }
    // A count the server refuses: unknown, or none as the family says.
    Settings().m_sCheckChild = "1";
    AFakeConnection refusing(DBKIND_ORACLE, "Oracle");
    refusing.AddResult("SELECT COUNT(1)*", AFakeResult::Error(AFakeResult::FAIL_EXECUTE, "ORA-942"));
    for (const ATreeFamily* pFamily : {&kPlainFamily, &kFailedIsNone})
    {
        g_pFamily = pFamily;
        const CString owner = "HR";
        AFamilyTestFolder folder(&owner);
        folder.SetConnection(&refusing);
        EXPECT_EQ(folder.checkChild(), pFamily->reading.nFailedCount);
    }
}

TEST_F(ATreeFamilyTest, ALeafExpandsAsItsFamilySays)
{
    struct Case
    {
        const char* pszCase;
        ATreeFamily::LeafExpansion leaf;
        BOOL bBusy;
        BOOL bPlaceholderAfter;
        BOOL bLoadedAfter;
        BOOL bSelected;
    };
    const Case cases[] = {
        {"plain: the item selected", {}, FALSE, TRUE, FALSE, TRUE},
        {"the placeholder dropped", {.bDropsPlaceholder = TRUE}, FALSE, FALSE, FALSE, TRUE},
        {"dropped and loaded", {.bDropsPlaceholder = TRUE, .bMarksLoaded = TRUE}, FALSE, FALSE, TRUE, TRUE},
        {"once, as a folder with nothing", {.bOnce = TRUE}, FALSE, FALSE, TRUE, TRUE},
        {"a busy connection",
         {.bNeedsFreeConnection = TRUE, .bDropsPlaceholder = TRUE},
         TRUE,
         TRUE,
         FALSE,
         FALSE},
        {"objects only: a leaf that is none",
         {.bDropsPlaceholder = TRUE, .bObjectNodesOnly = TRUE},
         FALSE,
         TRUE,
         FALSE,
         TRUE},
    };
    for (const Case& c : cases)
    {
        const ATreeFamily family = {.leafExpansion = c.leaf};
        const CString schema = "S", owner = "1", name = "n";
        AFamilyTestLeaf* pLeaf = Insert<AFamilyTestLeaf>(family, schema, owner, name);
        pLeaf->InsertDummyElement(nullptr);
        m_pTree->SelectItem(m_pParent->GetTreeItem());
        m_connection.SetBusy(c.bBusy ? BUSY_HELD : BUSY_FREE);
        pLeaf->OnExpanding();
        m_connection.SetBusy(BUSY_FREE);
        EXPECT_EQ(pLeaf->HasDummyElement(), c.bPlaceholderAfter) << c.pszCase;
        EXPECT_EQ(pLeaf->GetChildrenLoaded(), c.bLoadedAfter) << c.pszCase;
        EXPECT_EQ(m_pTree->GetSelectedItem() == pLeaf->GetTreeItem(), c.bSelected != 0) << c.pszCase;
    }
}

TEST_F(ATreeFamilyTest, RefreshCommitsFirstRecountsAndExpandsAgainAsItsFamilySays)
{
    constexpr ATreeFamily kRefreshing = {.refresh = {.bCommitFirst = TRUE, .bRecount = TRUE}};
    // The statements' answers in their order: the count on insertion, the list, and after the
    // refresh's commit the list again and the count.
    m_connection.QueueResult(AFakeResult::Rows({"COUNT"}, {{"1"}}));
    m_connection.QueueResult(AFakeResult::Rows({"NAME", "ID"}, {{"EMP", "7"}}));
    m_connection.QueueResult(AFakeResult::Rows({"NAME", "ID"}, {{"EMP", "7"}, {"DEPT", "8"}}));
    m_connection.QueueResult(AFakeResult::Rows({"COUNT"}, {{"2"}}));
    AFamilyTestFolder* pFolder = Insert<AFamilyTestFolder>(kRefreshing, m_owner);
    EXPECT_EQ(Text(pFolder->GetTreeItem()), "Tables [1]");
    pFolder->OnExpanding();
    ASSERT_EQ(Children(pFolder).size(), 1u);
    m_connection.ClearRecord();
    pFolder->RefreshNode();
    const std::vector<CString> events = m_connection.Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "commit");
    EXPECT_EQ(Children(pFolder).size(), 2u);
    EXPECT_EQ(Text(pFolder->GetTreeItem()), "Tables [2]");

    // Expanded once more after the children were read again, as the rule says; the row's refresh
    // hook stands in for the refresh and may call the family's.
    struct Case
    {
        unsigned char eExpandAgain;
        std::vector<std::string> hooks;
    };
    const Case cases[] = {
        {ATreeFamily::kNever, {"refresh", "expand"}},
        {ATreeFamily::kAlways, {"refresh", "expand", "expand"}},
        {ATreeFamily::kNotRoot, {"refresh", "expand", "expand"}},
        {ATreeFamily::kFolders, {"refresh", "expand"}},
    };
    for (const Case& c : cases)
    {
        const ATreeFamily family = {.refresh = {.eExpandAgain = c.eExpandAgain}};
        AFamilyTestHooked* pHooked = Insert<AFamilyTestHooked>(family);
        g_hooks.clear();
        pHooked->RefreshNode();
        EXPECT_EQ(g_hooks, c.hooks) << static_cast<int>(c.eExpandAgain);
    }
}

TEST_F(ATreeFamilyTest, TheOneReaderHoldsTheConnectionRoundTheFamilysStepsAndFillsItsLiterals)
{
    // The family's steps: one before the statement, one on each row that adds a column.
    constexpr ATreeFamily kStepping = {
        .reading = {.pfnPrepare = [](ATreeElement& node, ATreeRead eRead, AStatementRunner& runner)
                    {
                        if (eRead != ATreeRead::List)
                            return;
                        auto* pConnection = static_cast<AFakeConnection*>(node.GetConnection());
                        AStatementRunner::WorkerSteps steps;
                        steps.fnBefore = [pConnection](CString&)
                        {
                            pConnection->Record("before");
                            return TRUE;
                        };
                        steps.fnEachRow = [](AStatementRunner::Row& row) { row[1] += "0"; };
                        runner.SetWorkerSteps(std::move(steps));
                    }}};
    m_connection.AddResult("SELECT COUNT(1)*", AFakeResult::Rows({"COUNT"}, {{"1"}}));
    m_connection.AddResult("SELECT name*", AFakeResult::Rows({"NAME", "ID"}, {{"EMP", "7"}}));
    AFamilyTestFolder* pFolder = Insert<AFamilyTestFolder>(kStepping, m_owner);
    m_connection.ClearRecord();
    pFolder->OnExpanding();
    // The connection's own literal: quotes doubled, its backslash doubled.
    EXPECT_EQ(m_connection.ExecutedTexts(),
              (std::vector<CString>{"SELECT name, id FROM   objects WHERE  owner = 'O''\\\\N'"}));
    std::vector<std::string> order;
    for (const CString& event : m_connection.Events())
        for (const char* pszStep : {"take", "before", "executed", "give back"})
            if (event == pszStep)
                order.emplace_back(pszStep);
    EXPECT_EQ(order, (std::vector<std::string>{"take", "before", "executed", "give back"}));
    ASSERT_EQ(Children(pFolder).size(), 1u);
    EXPECT_EQ(Children(pFolder)[0]->StoredValue(2), "70") << "the row as the family's step left it";

    // A row's steps come after the family's and keep them.
    AFamilyTestStepped* pStepped = Insert<AFamilyTestStepped>(kStepping, m_owner);
    m_connection.ClearRecord();
    pStepped->OnExpanding();
    order.clear();
    for (const CString& event : m_connection.Events())
        for (const char* pszStep : {"before", "executed", "row step"})
            if (event == pszStep)
                order.emplace_back(pszStep);
    EXPECT_EQ(order, (std::vector<std::string>{"before", "executed", "row step"}));
    ASSERT_EQ(Children(pStepped).size(), 1u);
    EXPECT_EQ(Children(pStepped)[0]->StoredValue(2), "70");

    // The family's literal rule stands in for the connection's.
    constexpr ATreeFamily kOwnLiteral = {.pfnLiteral = [](AConnection*, const CString& value)
                                         { return CString("[") + value + "]"; }};
    AFamilyTestFolder* pOwn = Insert<AFamilyTestFolder>(kOwnLiteral, m_owner);
    EXPECT_EQ(pOwn->CatalogueStatement(kList), "SELECT name, id FROM   objects WHERE  owner = '[O'\\N]'");
}

TEST_F(ATreeFamilyTest, FoldersTakeTheNodesValuesUpToTheirOwnCountAndArgumentsStandInTheRowsOrder)
{
    AFamilyTestServer* pServer = Insert<AFamilyTestServer>(kPlainFamily);
    pServer->OnExpanding();
    const std::vector<ATreeElement*> folders = Children(pServer);
    ASSERT_EQ(folders.size(), 2u);
    ASSERT_EQ(folders[0]->GetStoredParameters().GetSize(), 2);
    EXPECT_EQ(folders[0]->StoredValue(0), "schema");
    EXPECT_EQ(folders[0]->StoredValue(1), "42");
    EXPECT_EQ(folders[0]->GetSchema(), "schema");
    EXPECT_EQ(folders[1]->GetStoredParameters().GetSize(), 0) << "a folder that stores none takes none";

    // The constructor's arguments (schema, owner id, name) are the stored parameters 0, 2, 1; the
    // owner id is kept as the family's number rule says.
    constexpr ATreeFamily kLeading = {.eNumberRule = ATreeFamily::kLeadingNumber};
    struct Case
    {
        const ATreeFamily& family;
        const char* pszOwner;
        const char* pszKept;
    };
    const Case cases[] = {
        {kPlainFamily, " 16384 ", "16384"},
        {kPlainFamily, "10 OR 1=1", ""},
        {kLeading, "12abc", "12"},
    };
    for (const Case& c : cases)
    {
        g_pFamily = &c.family;
        const CString schema = "public", owner = c.pszOwner, name = "orders";
        AFamilyTestLeaf leaf(&schema, &owner, &name);
        EXPECT_EQ(leaf.StoredValue(0), "public");
        EXPECT_EQ(leaf.StoredValue(1), "orders");
        EXPECT_EQ(leaf.GetObjectName(), "orders");
        EXPECT_EQ(leaf.StoredValue(2), c.pszKept) << c.pszOwner;
        // A project file's parameters follow the same rule.
        CStringArray parameters;
        for (const char* pszValue : {"public", "orders", c.pszOwner})
            parameters.Add(pszValue);
        AFamilyTestLeaf read;
        EXPECT_EQ(read.GetStoredParameters().GetSize(), 0) << "the project reader's: no values";
        read.InitializeClass(&parameters);
        EXPECT_EQ(read.StoredValue(2), c.pszKept) << c.pszOwner;
    }
}

TEST_F(ATreeFamilyTest, AFolderReadFromAProjectIsNoFolderNodeWhereItsFamilySaysSo)
{
    // A folder made without its first value is the project reader's: with the family's rule the
    // tree filter's names and valid rule apply to it, until an initialisation without an array.
    constexpr ATreeFamily kFiltered = {.bProjectFoldersFiltered = TRUE};
    for (const ATreeFamily* pFamily : {&kPlainFamily, &kFiltered})
    {
        g_pFamily = pFamily;
        const CString owner = "scott";
        AFamilyTestFolder made(&owner);
        EXPECT_TRUE(made.IsRootElement());
        AFamilyTestFolder read;
        EXPECT_EQ(read.IsRootElement(), pFamily == &kPlainFamily);
    }
    g_pFamily = &kPlainFamily;
}

// A project file names its nodes by class; every name a project saved before the node classes
// moved into rows files may hold is still registered and makes a node of that very class.
TEST(ATreeNodeClassNamesTest, EveryClassNameOfProjectsSavedBeforeTheRowsFilesStillMakesItsNode)
{
    std::ifstream names(TARVIK_TEST_DATA_DIR "/tree/registered-node-classes.txt");
    ASSERT_TRUE(names.good());
    int nNames = 0;
    for (std::string name; std::getline(names, name);)
    {
        if (name.empty() || name[0] == '#')
            continue;
        ++nNames;
        std::unique_ptr<ATreeElement> pNode(AUtil().CreateElementByClassName(name.c_str()));
        ASSERT_NE(pNode, nullptr) << name;
        EXPECT_STREQ(pNode->GetRuntimeClass()->m_lpszClassName, name.c_str());
    }
    EXPECT_EQ(nNames, 355);
}
