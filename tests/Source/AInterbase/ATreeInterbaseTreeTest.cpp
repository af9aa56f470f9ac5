// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the InterBase tree on the embedded Firebird, in the started program, over the database
// of tests/data/interbase-tree.sql: the root's nine folders, counts equal to the catalogue's,
// system objects by their flags, columns with their declarations in position order, index
// columns in key order, placeholders without CheckChild, menus and focus flags, the drop rule,
// Refresh, and a listing that blocks at the server while the window goes on serving and Escape
// ends it.
#include "AInterbase/ATreeInterbaseFolders.h"
#include "AInterbase/ATreeInterbaseRoot.h"
#include "InterbaseTreeTest.h"

#include "AProgramConnectionServices.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtilTestHooks.h"
#include "DockableWindow/AOutputBar.h"
#include "Kernel/AInterbaseConnection.h"
#include "Kernel/AInterbaseCursor.h"

#include "core/KernelObjects.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiThreadCalls.h"
#include "ui/WindowFunctions.h"

#include "support/TestSupport.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The nine folders of a root, in order, with their images.
const std::vector<std::pair<std::string, int>> kFolders = {
    {"Domains", 84},   {"Tables", 93},      {"Indexes", 98},     {"Views", 105}, {"Procedures", 106},
    {"Triggers", 107}, {"Generators", 108}, {"Exceptions", 128}, {"Roles", 99}};

// Each folder's count as the catalogue gives it (what its listing reads, system objects included).
const char* const kCatalogueCounts[] = {
    "SELECT COUNT(*) FROM RDB$FIELDS",
    "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$VIEW_SOURCE IS NULL",
    "SELECT COUNT(*) FROM RDB$INDICES",
    "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$VIEW_SOURCE IS NOT NULL",
    "SELECT COUNT(*) FROM RDB$PROCEDURES",
    "SELECT COUNT(*) FROM RDB$TRIGGERS",
    "SELECT COUNT(*) FROM RDB$GENERATORS",
    "SELECT COUNT(*) FROM RDB$EXCEPTIONS",
    "SELECT COUNT(*) FROM RDB$ROLES"};
} // namespace

TEST_F(InterbaseTreeTest, TheRootExpandsIntoNineFoldersEachCountedAndListedAsItsCatalogue)
{
    ATreeInterbaseRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << (boxes.empty() ? "" : boxes[0]);
    Expand(pRoot);
    const std::vector<ATreeElement*> folders = Children(pRoot);
    ASSERT_EQ(folders.size(), kFolders.size());
    for (size_t i = 0; i < folders.size(); ++i)
    {
        SCOPED_TRACE(kFolders[i].first);
        const int nCatalogue = CatalogueCount(pRoot, kCatalogueCounts[i]);
        ASSERT_GT(nCatalogue, 0);
        EXPECT_EQ(Label(folders[i]).GetString(), kFolders[i].first + " [" + std::to_string(nCatalogue) + "]");
        EXPECT_EQ(Image(folders[i]), kFolders[i].second);
        Expand(folders[i]);
        EXPECT_EQ(static_cast<int>(Children(folders[i]).size()), nCatalogue);
        EXPECT_FALSE(folders[i]->HasDummyElement());
    }
    // Expanding again makes nothing twice; Refresh lists anew.
    ATreeElement* pTables = folders[1];
    const size_t nTables = Children(pTables).size();
    Expand(pTables);
    EXPECT_EQ(Children(pTables).size(), nTables);
    pTables->RefreshNode();
    EXPECT_EQ(Children(pTables).size(), nTables);
    EXPECT_TRUE(boxes.empty()) << boxes[0];
}

TEST_F(InterbaseTreeTest, SystemObjectsByTheirFlagsShowTheirSystemPictures)
{
    ATreeInterbaseRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << (boxes.empty() ? "" : boxes[0]);
    Expand(pRoot);
    ATreeElement* pTables = Open(pRoot, "Tables");
    ASSERT_NE(pTables, nullptr);
    EXPECT_EQ(ImageOf(pTables, "RDB$RELATIONS"), 82);
    EXPECT_EQ(ImageOf(pTables, "CUSTOMER"), 93);
    EXPECT_EQ(ImageOf(pTables, "O'REILLY"), 93);
    for (const std::string& name : Labels(pTables))
        EXPECT_EQ(name.find(' '), std::string::npos) << "untrimmed: '" << name << "'";

    // The check constraint's triggers carry flag 3, the identity column's generator 6.
    ATreeElement* pTriggers = Open(pRoot, "Triggers");
    EXPECT_EQ(ImageOf(pTriggers, "SALES_BI"), 107);
    int nCheckTriggers = 0;
    for (ATreeElement* pTrigger : Children(pTriggers))
        if (std::string(Label(pTrigger).GetString()).rfind("CHECK_", 0) == 0)
        {
            ++nCheckTriggers;
            EXPECT_EQ(Image(pTrigger), 87);
        }
    EXPECT_GT(nCheckTriggers, 0);
    ATreeElement* pGenerators = Open(pRoot, "Generators");
    EXPECT_EQ(ImageOf(pGenerators, "GEN_SALE_NO"), 108);
    int nSystemGenerators = 0;
    for (ATreeElement* pGenerator : Children(pGenerators))
        nSystemGenerators += Image(pGenerator) == 88;
    EXPECT_GT(nSystemGenerators, 0);

    ATreeElement* pRoles = Open(pRoot, "Roles");
    EXPECT_EQ(ImageOf(pRoles, "RDB$ADMIN"), 109);
    EXPECT_EQ(ImageOf(pRoles, "CLERK"), 99);
    // A domain of the user's, and the implicit domains of columns (flag 0, named RDB$...).
    ATreeElement* pDomains = Open(pRoot, "Domains");
    EXPECT_EQ(ImageOf(pDomains, "D_MONEY"), 84);
    for (ATreeElement* pDomain : Children(pDomains))
    {
        if (std::string(Label(pDomain).GetString()).rfind("RDB$", 0) == 0)
            EXPECT_EQ(Image(pDomain), 85) << Label(pDomain).GetString();
    }
    ATreeElement* pIndexes = Open(pRoot, "Indexes");
    EXPECT_EQ(ImageOf(pIndexes, "IX_SALES_PC"), 98);
    EXPECT_EQ(ImageOf(pIndexes, "RDB$INDEX_0"), 83);
    // The packaged procedure is listed as the catalogue lists it.
    ATreeElement* pProcedures = Open(pRoot, "Procedures");
    EXPECT_EQ(ImageOf(pProcedures, "NEXT_SALE"), 106);
    EXPECT_NE(ImageOf(pProcedures, "RESERVE"), -1);
    EXPECT_TRUE(boxes.empty()) << boxes[0];
}

TEST_F(InterbaseTreeTest, ColumnsShowTheirDeclarationsInPositionOrderAndIndexColumnsComeInKeyOrder)
{
    ATreeInterbaseRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << (boxes.empty() ? "" : boxes[0]);
    Expand(pRoot);
    ATreeElement* pTables = Open(pRoot, "Tables");
    ATreeElement* pCustomer = Open(pTables, "CUSTOMER");
    ASSERT_NE(pCustomer, nullptr);
    EXPECT_EQ(Labels(pCustomer), (std::vector<std::string>{"Columns [4]", "Indexes [1]", "Constraints",
                                                           "Dependent Objects [1]", "Dependent On"}));
    ATreeElement* pColumns = Open(pCustomer, "Columns");
    EXPECT_EQ(Labels(pColumns),
              (std::vector<std::string>{"CUST_NO integer NOT NULL", "NAME varchar(60) NOT NULL",
                                        "CITY varchar(40)", "JOINED timestamp"}));
    for (ATreeElement* pColumn : Children(pColumns))
        EXPECT_FALSE(pColumn->HasDummyElement());
    ATreeElement* pProduct = Open(pTables, "PRODUCT");
    EXPECT_EQ(Labels(Open(pProduct, "Columns")),
              (std::vector<std::string>{"PRODUCT_NO integer NOT NULL", "TITLE varchar(60) NOT NULL",
                                        "PRICE [D_MONEY] numeric(10,2) NOT NULL", "STOCK bigint"}));
    // A name holding a quote reaches the catalogue as a literal.
    ATreeElement* pQuoted = Open(pTables, "O'REILLY");
    EXPECT_EQ(Labels(Open(pQuoted, "Columns")),
              (std::vector<std::string>{"CODE char(4) NOT NULL", "AMOUNT numeric(12,3)"}));

    // The index of a table and the same index from the root's folder list their columns in key
    // order, each in the index's table.
    const std::vector<std::string> keyColumns = {"PRODUCT_NO integer NOT NULL", "CUST_NO integer NOT NULL"};
    ATreeElement* pSales = Open(pTables, "SALES");
    ATreeElement* pIndex = Open(Open(pSales, "Indexes"), "IX_SALES_PC");
    ASSERT_NE(pIndex, nullptr);
    EXPECT_EQ(Labels(pIndex), keyColumns);
    EXPECT_EQ(dynamic_cast<ATreeInterbaseIndex*>(pIndex)->GetRelationName(), "SALES");
    ATreeElement* pFromRoot = Open(Open(pRoot, "Indexes"), "IX_SALES_PC");
    EXPECT_EQ(Labels(pFromRoot), keyColumns);
    for (ATreeElement* pColumn : Children(pFromRoot))
        EXPECT_FALSE(pColumn->HasDummyElement());
    // An index made without its table (as a project or a clone makes it) looks the table up.
    const CString schema, name = "IX_SALES_PC", flag = "0";
    auto* pLone = Insert(new ATreeInterbaseIndex(&schema, &name, &flag), pRoot);
    ASSERT_NE(pLone, nullptr);
    Expand(pLone);
    EXPECT_EQ(Labels(pLone), keyColumns);
    EXPECT_EQ(pLone->GetRelationName(), "SALES");
    EXPECT_TRUE(boxes.empty()) << boxes[0];
}

TEST_F(InterbaseTreeTest, WithoutCheckChildEveryFolderAndExpandableNodeHasAPlaceholderAndNoCount)
{
    Settings().m_sCheckChild = "0";
    ATreeInterbaseRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << (boxes.empty() ? "" : boxes[0]);
    Expand(pRoot);
    for (ATreeElement* pFolder : Children(pRoot))
    {
        EXPECT_EQ(std::string(Label(pFolder).GetString()).find('['), std::string::npos);
        EXPECT_TRUE(pFolder->HasDummyElement()) << Label(pFolder).GetString();
    }
    ATreeElement* pTables = Open(pRoot, "Tables");
    ATreeElement* pSales = Child(pTables, "SALES");
    ASSERT_NE(pSales, nullptr);
    EXPECT_TRUE(pSales->HasDummyElement());
    Expand(pSales);
    ATreeElement* pColumns = Open(pSales, "Columns");
    EXPECT_EQ(Children(pColumns).size(), 4u);
    for (ATreeElement* pColumn : Children(pColumns))
        EXPECT_FALSE(pColumn->HasDummyElement());
    ATreeElement* pIndex = Child(Open(pSales, "Indexes"), "IX_SALES_PC");
    ASSERT_NE(pIndex, nullptr);
    EXPECT_TRUE(pIndex->HasDummyElement());
    Expand(pIndex);
    for (ATreeElement* pColumn : Children(pIndex))
        EXPECT_FALSE(pColumn->HasDummyElement());
    for (ATreeElement* pRole : Children(Open(pRoot, "Roles")))
        EXPECT_FALSE(pRole->HasDummyElement());
}

TEST_F(InterbaseTreeTest, MenusAndFocusFlagsOfRootFolderTableAndDomainFolder)
{
    ATreeInterbaseRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << (boxes.empty() ? "" : boxes[0]);
    const std::vector<std::string> rootMenu = MenuHead(RightClickMenu(pRoot));
    ASSERT_GE(rootMenu.size(), 4u);
    EXPECT_EQ(
        std::vector<std::string>(rootMenu.end() - 4, rootMenu.end()),
        (std::vector<std::string>{"-", "32848 Refresh current node\tF5", "-", "32852 &Disconnect database"}));
    Focus(pRoot);
    EXPECT_EQ(Flags({32848, 32847, 32852, 32925, 32843}),
              (std::vector<std::string>{"32848 on", "32847 off", "32852 on", "32925 off", "32843 off"}));

    Expand(pRoot);
    ATreeElement* pTables = Open(pRoot, "Tables");
    const std::vector<std::string> folderMenu = MenuHead(RightClickMenu(pTables));
    EXPECT_EQ(folderMenu.back(), "32848 Refresh current node\tF5");
    ATreeElement* pCustomer = Child(pTables, "CUSTOMER");
    ASSERT_NE(pCustomer, nullptr);
    const std::vector<std::string> tableMenu = MenuHead(RightClickMenu(pCustomer));
    EXPECT_EQ(
        std::vector<std::string>(tableMenu.end() - 4, tableMenu.end()),
        (std::vector<std::string>{"-", "32848 Refresh current node\tF5", "-", "32837 &Browse data\tF3"}));
    Focus(pCustomer);
    EXPECT_EQ(Flags({32837, 32848, 32843, 32844, 32845, 32846}),
              (std::vector<std::string>{"32837 on", "32848 on", "32843 off", "32844 off", "32845 off",
                                        "32846 off"}));

    ATreeElement* pDomains = Child(pRoot, Label(Children(pRoot)[0]).GetString());
    ASSERT_NE(pDomains, nullptr);
    const std::vector<std::string> domainMenu = MenuHead(RightClickMenu(pDomains));
    ASSERT_FALSE(domainMenu.empty());
    EXPECT_EQ(domainMenu.back().rfind("32843 ", 0), 0u) << domainMenu.back();
    Focus(pDomains);
    EXPECT_EQ(Flags({32843}), (std::vector<std::string>{"32843 on"}));
}

TEST_F(InterbaseTreeTest, ADropOfAKindNotDroppedWritesItsLineAndKeepsTheNodeWhileAClonesOnlyLeaves)
{
    ATreeInterbaseRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << (boxes.empty() ? "" : boxes[0]);
    Expand(pRoot);
    ATreeElement* pCustomer = Child(Open(pRoot, "Tables"), "CUSTOMER");
    ASSERT_NE(pCustomer, nullptr);
    EXPECT_FALSE(pCustomer->OnDropObject());
    EXPECT_NE(Main()->GetOutputBar()->GetMessageText().Find(
                  "CUSTOMER has not been dropped: TarvikSQL does not drop this kind of object."),
              -1);
    ATreeElement* pClone = pCustomer->Clone(WorkBar()->GetProjectElement(), pRoot->GetConnection());
    ASSERT_NE(pClone, nullptr);
    WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    // A table's clone is labelled with its database and user.
    auto* pConnection = dynamic_cast<AInterbaseConnection*>(pRoot->GetConnection());
    CString where = *pConnection->GetDatabase() + " - " + *pConnection->GetUser();
    where.MakeUpper();
    EXPECT_EQ(Label(pClone), "CUSTOMER - " + where);
    EXPECT_TRUE(pClone->OnDropObject());
}

namespace
{
// A listing that hands out 300 rows (one block of 256 and the start of the next) and then waits at
// the server: before it waits it asks the
// user-interface thread to paint the main window (a carried call) and puts an Escape key-down in
// the main window's queue; it ends when the test lets it go.
class WaitingListing : public ACursor
{
public:
    static constexpr int kRows = 300;
    static inline HWND s_hMain = nullptr;
    static inline std::atomic<bool> s_bPainted{false};
    static inline HANDLE s_hRelease = nullptr;

    int describeSelect(AConnection*, CString* pBuffer) override
    {
        m_buffers.push_back(pBuffer);
        return 0;
    }
    int execute(int) override { return 0; }
    int fetch() override
    {
        if (m_nRow < kRows)
        {
            m_buffers[0]->Format("T%03d", m_nRow++);
            if (m_buffers.size() > 1)
                *m_buffers[1] = "0";
            return 0;
        }
        AfxRunOnUiThread(
            []
            {
                ::RedrawWindow(s_hMain, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
                s_bPainted = true;
            });
        ::PostMessage(s_hMain, WM_KEYDOWN, VK_ESCAPE, 0);
        ::WaitForSingleObject(s_hRelease, INFINITE);
        // The server gives up with an error, as a cancelled fetch of the client library does: the
        // rows end on a failure, never as a whole listing.
        m_strCode = "-902";
        m_bFetchFailed = TRUE;
        return 1;
    }
    CString* GetErrorCode() override { return &m_strCode; }

private:
    std::vector<CString*> m_buffers;
    int m_nRow = 0;
    CString m_strCode = "0";
};

ACursor* WaitingTableListing(AConnection*, CString* pStatement, int)
{
    if (pStatement && pStatement->Find("RDB$VIEW_SOURCE IS NULL) ORDER BY") >= 0)
        return new WaitingListing();
    return nullptr;
}
} // namespace

TEST_F(InterbaseTreeTest, AListingHeldAtTheServerEndsOnEscape)
{
    ATreeInterbaseRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << (boxes.empty() ? "" : boxes[0]);
    Expand(pRoot);
    ATreeElement* pTables = Child(pRoot, Label(Children(pRoot)[1]).GetString());
    ASSERT_NE(pTables, nullptr);
    WaitingListing::s_hMain = Main()->GetSafeHwnd();
    WaitingListing::s_bPainted = false;
    WaitingListing::s_hRelease = ::CreateEvent(nullptr, TRUE, FALSE, nullptr);
    std::vector<std::string> questions;
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            questions.emplace_back(lpszText);
            ::SetEvent(WaitingListing::s_hRelease); // the server gives up once the cancel is sent
            return IDYES;
        });
    const AUTIL_CURSOR_FACTORY previous = AUtilSetCursorFactoryForTest(WaitingTableListing);
    Tree()->SelectItem(pTables->GetTreeItem());
    Expand(pTables);
    AUtilSetCursorFactoryForTest(previous);
    AfxSetMessageBoxHook({});
    ::CloseHandle(WaitingListing::s_hRelease);

    EXPECT_TRUE(WaitingListing::s_bPainted.load());
    EXPECT_EQ(questions,
              (std::vector<std::string>{"Are you sure, that you want to interrupt the expand request ?"}));
    // The block read before the cancel stays, the rows of the block it broke off go; then the
    // cancel's placeholder.
    const std::vector<std::string> texts = ChildTexts(pTables);
    ASSERT_EQ(texts.size(), 257u);
    EXPECT_EQ(texts.front(), "T000");
    EXPECT_EQ(texts[255], "T255");
    EXPECT_EQ(texts.back(), "Error loading tree element  - Expand has been canceled by user !!!");
    EXPECT_TRUE(pTables->GetChildrenLoaded());
    // The connection is free again: the next statement of the tree runs.
    auto* pConnection = dynamic_cast<AInterbaseConnection*>(pRoot->GetConnection());
    EXPECT_EQ(pConnection->GetBusy(), BUSY_FREE);
    pTables->RefreshNode();
    EXPECT_GT(Children(pTables).size(), 2u);
}

TEST_F(InterbaseTreeTest, AConnectionAWorkerHoldsRefusesTheExpansionWithItsMessage)
{
    ATreeInterbaseRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << (boxes.empty() ? "" : boxes[0]);
    Expand(pRoot);
    ATreeElement* pTables = Child(pRoot, Label(Children(pRoot)[1]).GetString());
    ASSERT_NE(pTables, nullptr);
    auto* pConnection = dynamic_cast<AInterbaseConnection*>(pRoot->GetConnection());
    pConnection->SetBusy(BUSY_HELD);
    boxes.clear();
    Tree()->SelectItem(pTables->GetTreeItem());
    pTables->OnExpanding();
    pConnection->SetBusy(BUSY_FREE);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0],
              "The Interbase connection is busy. Please stop the running process or open a new connection.");
    EXPECT_TRUE(pTables->HasDummyElement());
    EXPECT_FALSE(pTables->GetChildrenLoaded());
    // Once the connection is free the folder lists its tables.
    pTables->OnExpanding();
    EXPECT_GT(Children(pTables).size(), 4u);
}

namespace
{
// Counts the cursors the program makes (the real ones are made all the same).
std::atomic<int> g_nCursors{0};
ACursor* CountingFactory(AConnection*, CString*, int)
{
    ++g_nCursors;
    return nullptr;
}
} // namespace

TEST_F(InterbaseTreeTest, AProjectReopensWithoutAStatement)
{
    ATreeInterbaseRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << (boxes.empty() ? "" : boxes[0]);
    Expand(pRoot);
    ATreeElement* pTables = Open(pRoot, "Tables");
    ATreeElement* pIndex = Open(Open(Open(pTables, "SALES"), "Indexes"), "IX_SALES_PC");
    ASSERT_NE(pIndex, nullptr);
    const std::vector<std::string> tables = Labels(pTables);
    const std::vector<std::string> keyColumns = Labels(pIndex);
    // The program ends the orderly way and starts again.
    const std::string project = SaveAndRestart("ib-tree-project");
    ASSERT_FALSE(project.empty());
    g_nCursors = 0;
    const AUTIL_CURSOR_FACTORY previous = AUtilSetCursorFactoryForTest(CountingFactory);
    ASSERT_EQ(WorkBar()->OpenProject(project.c_str()), 1) << (boxes.empty() ? "" : boxes[0]);
    AUtilSetCursorFactoryForTest(previous);
    EXPECT_EQ(g_nCursors.load(), 0);

    auto* pReopened = dynamic_cast<ATreeInterbaseRoot*>(
        WorkBar()->GetElement(Tree()->GetChildItem(WorkBar()->GetProjectElement()->GetTreeItem())));
    ASSERT_NE(pReopened, nullptr);
    ATreeElement* pTablesAgain = nullptr;
    for (ATreeElement* pFolder : Children(pReopened))
        if (Bare(Label(pFolder).GetString()) == "Tables")
            pTablesAgain = pFolder;
    ASSERT_NE(pTablesAgain, nullptr);
    EXPECT_EQ(Labels(pTablesAgain), tables);
    EXPECT_EQ(ImageOf(pTablesAgain, "RDB$RELATIONS"), 82);
    EXPECT_EQ(ImageOf(pTablesAgain, "CUSTOMER"), 93);
    ATreeElement* pSales = Child(pTablesAgain, "SALES");
    ASSERT_NE(pSales, nullptr);
    ATreeElement* pIndexes = nullptr;
    for (ATreeElement* pFolder : Children(pSales))
        if (Bare(Label(pFolder).GetString()) == "Indexes")
            pIndexes = pFolder;
    ASSERT_NE(pIndexes, nullptr);
    ATreeElement* pIndexAgain = Child(pIndexes, "IX_SALES_PC");
    ASSERT_NE(pIndexAgain, nullptr);
    EXPECT_EQ(Labels(pIndexAgain), keyColumns);
    EXPECT_TRUE(boxes.empty()) << boxes[0];
}

namespace
{
// The same tree over a database without objects of its own.
class InterbaseEmptyTreeTest : public WorkTreeReaders<InterbaseLoginTest>
{
};
} // namespace

TEST_F(InterbaseEmptyTreeTest, AnEmptyDatabasesRootAlsoHasItsNineFolders)
{
    ATreeElement* pRoot = RunConnectCommand(kConnectInterbase,
                                            [&](CWnd* pWnd)
                                            {
                                                if (auto* pLogin = dynamic_cast<AInterLoginDlg*>(pWnd))
                                                    Click(pLogin, IDOK);
                                            });
    ASSERT_NE(pRoot, nullptr) << (boxes.empty() ? "" : boxes[0]);
    Expand(pRoot);
    std::vector<std::pair<std::string, int>> folders;
    for (const auto& [label, image] : Folders(pRoot))
        folders.emplace_back(label.substr(0, label.find(" [")), image);
    EXPECT_EQ(folders, kFolders);
}
