// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle lock monitor in the started program against the stand-in OCI: command 32834
// on an Oracle root lists the fixture's locks in sixteen columns, in reverse statement order, with
// the blocking, waiting and held marks and their colours and the looked-up object; a double click
// expands a blocking lock with three waiters into three detail rows (branch and end images) and
// collapses it again, Refresh collapses every row; the menus by the selection; a kill sends its
// statement; Show information opens the sheet; Release current lock frees the selected user lock
// only; a lock list the user may not describe gives 308; numbers that are not numbers are never
// put into a statement.
#include "AOracle/OracleTreeTest.h"
#include "Lockmanagement/LockMonitorFixture.h"

#include "Lockmanagement/ALockView.h"
#include "Lockmanagement/AOracleLockDoc.h"
#include "Lockmanagement/CLockChildFrame.h"
#include "Sessionmanagement/AOracleSessionDoc.h"
#include "Source/WorkBarTestSupport.h"
#include "Windows/ViewContainer.h"

#include "ui/CPropertySheet.h"
#include "ui/MenuTestHooks.h"

#include <string>
#include <vector>

namespace
{
using Lock = LockMonitorFixture::Lock;

// Session 7 holds a row lock on SCOTT.EMP that 8, 9 and 10 wait for; 11 holds a user lock;
// 12 holds a table lock nobody waits for.
const std::vector<Lock>& Locks()
{
    static const std::vector<Lock> locks = {
        {7, "SCOTT", "TX", 393229, 5, 6, 0, 501},    {8, "HR", "TX", 393229, 5, 0, 6, 0},
        {9, "HR", "TX", 393229, 5, 0, 6, 0},         {10, "BLAKE", "TX", 393229, 5, 0, 6, 0},
        {11, "SCOTT", "UL", 1073741921, 0, 6, 0, 0}, {12, "SYS", "TM", 51234, 0, 3, 0, 0},
    };
    return locks;
}

class ALockViewTest : public OracleTreeTest
{
protected:
    void SetUp() override
    {
        OracleTreeTest::SetUp();
        if (HasFatalFailure())
            return;
        pRoot = ConnectRoot();
        ASSERT_NE(pRoot, nullptr) << FirstBox();
        Sql(LockMonitorFixture::DictionarySql(Locks()));
        Sql("INSERT INTO sys.all_objects(owner, object_name, object_type, object_id) VALUES('SCOTT', 'EMP', "
            "'TABLE', 501)");
        Script(LockMonitorFixture::ScriptLines(Locks()));
    }
    void TearDown() override
    {
        AfxSetTrackPopupMenuHook({});
        OracleTreeTest::TearDown();
    }
    ALockView* Open()
    {
        Tree()->SelectItem(pRoot->GetTreeItem());
        Main()->SendMessage(WM_COMMAND, 32834);
        pFrame = dynamic_cast<CLockChildFrame*>(Main()->MDIGetActive());
        return pFrame ? dynamic_cast<ALockView*>(pFrame->GetActiveView()) : nullptr;
    }
    static std::vector<std::string> Column(ALockView* pView, int iColumn)
    {
        std::vector<std::string> cells;
        CReportCtrl& report = pView->GetReportCtrl();
        for (int iRow = 0; iRow < report.GetItemCount(); ++iRow)
            cells.emplace_back(pView->GetCellText(report.GetItemFromRow(iRow), iColumn).GetString());
        return cells;
    }
    static std::vector<int> Images(ALockView* pView, int iColumn)
    {
        std::vector<int> images;
        CReportCtrl& report = pView->GetReportCtrl();
        for (int iRow = 0; iRow < report.GetItemCount(); ++iRow)
            images.push_back(pView->GetCellImage(report.GetItemFromRow(iRow), iColumn));
        return images;
    }
    static REPORTITEM Item(ALockView* pView, int iRow)
    {
        REPORTITEM item;
        item.mask = RIF_STATE | RIF_BKCOLOR;
        item.iItem = pView->GetReportCtrl().GetItemFromRow(iRow);
        item.iSubItem = 0;
        pView->GetReportCtrl().GetItem(&item);
        return item;
    }
    static void SelectRows(ALockView* pView, std::initializer_list<int> rows)
    {
        BOOL bAdd = FALSE;
        for (int iRow : rows)
        {
            pView->GetReportCtrl().SelectRows(iRow, iRow, TRUE, bAdd);
            bAdd = TRUE;
        }
    }
    // A double click on display row iRow as the report control reports it.
    static void DoubleClick(ALockView* pView, int iRow)
    {
        SelectRows(pView, {iRow});
        pView->GetReportCtrl().Notify(RCN_ITEMDBLCLICK, pView->GetReportCtrl().GetItemFromRow(iRow), 0, 0, 0);
    }
    std::vector<std::string> ContextMenu(ALockView* pView)
    {
        std::vector<std::string> lines;
        AfxSetTrackPopupMenuHook(
            [&](HMENU hMenu, UINT, int, int, HWND) -> UINT
            {
                lines = WorkBarTest::MenuLines(hMenu);
                return 0;
            });
        pView->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pView->GetSafeHwnd()),
                           MAKELPARAM(10, 10));
        AfxSetTrackPopupMenuHook({});
        return lines;
    }
    std::vector<std::string> Sent(const char* pszPrefix) const
    {
        std::vector<std::string> sent;
        for (const CString& text : standIn.Statements())
            if (text.Find(pszPrefix) == 0)
                sent.emplace_back(text.GetString());
        return sent;
    }
    void Answer(int nAnswer)
    {
        AfxSetMessageBoxHook(
            [this, nAnswer](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                boxes.emplace_back(lpszText);
                return nAnswer;
            });
    }

    ATreeOracleRoot* pRoot = nullptr;
    CLockChildFrame* pFrame = nullptr;
};
} // namespace

TEST(ALockViewSqlTest, OnlyWholeNumbersReachTheStatements)
{
    EXPECT_EQ(ALockView::WaiterTestStatement("393229", " 5 "),
              "SELECT  1 FROM    sys.v_$lock WHERE   id1 = 393229 AND     id2 = 5 AND     request <> 0");
    EXPECT_EQ(ALockView::WaitingSessionsStatement("1", "0"),
              "SELECT  l.sid FROM    sys.v_$lock l WHERE   id1 = 1 AND     id2 = 0 AND     l.request <> 0");
    EXPECT_EQ(ALockView::ObjectLookupStatement("501"),
              "SELECT  owner,         object_name,         object_type FROM    sys.all_objects WHERE   "
              "object_id = 501");
    EXPECT_EQ(ALockView::ReleaseLockStatement("1073741921"),
              "DECLARE    nRet INTEGER; BEGIN    nRet := dbms_lock.release(1073741921);    :1 := nRet; END;");
    const CString requested = ALockView::RequestedLocksStatement("8");
    EXPECT_NE(requested.Find("WHERE   l.sid = s.sid AND     l.sid = 8 AND     DECODE(l.request"), -1)
        << requested;
    EXPECT_EQ(CString(ALockView::kLockList).Find("SELECT  DECODE(s.username, '', 'BACKGROUND', s.username)"),
              0);
    EXPECT_EQ(CString(ALockView::kLockList).Right(29), "ORDER BY id1, id2, lmode desc");
    for (const char* pszBad :
         {"", " ", "1 OR 1=1", "-1", "5;", "0x10", "12a", "1.5", "123456789012345678901"})
    {
        EXPECT_EQ(ALockView::WaiterTestStatement(pszBad, "1"), "") << pszBad;
        EXPECT_EQ(ALockView::WaiterTestStatement("1", pszBad), "") << pszBad;
        EXPECT_EQ(ALockView::RequestedLocksStatement(pszBad), "") << pszBad;
        EXPECT_EQ(ALockView::ObjectLookupStatement(pszBad), "") << pszBad;
        EXPECT_EQ(ALockView::ReleaseLockStatement(pszBad), "") << pszBad;
    }
}

TEST_F(ALockViewTest, LockedObjectsListsTheLocksWithTheirMarksColoursAndObjects)
{
    ALockView* pView = Open();
    ASSERT_NE(pView, nullptr) << FirstBox();
    EXPECT_TRUE(boxes.empty()) << FirstBox();
    EXPECT_EQ(pView->GetConnection(), pRoot->GetConnection());
    CReportCtrl& report = pView->GetReportCtrl();
    ASSERT_EQ(report.GetColumnCount(), 16);
    const char* const captions[] = {"Expand",        "Locks",       "Username",    "OSUser",
                                    "SID",           "Status",      "LockType",    "ModeHeld",
                                    "ModeRequested", "ObjectName",  "ObjectOwner", "ObjectType",
                                    "ResourceId1",   "ResourceId2", "Program",     "Machine"};
    for (int i = 0; i < 16; ++i)
    {
        REPORTCOLUMNDEF column;
        ASSERT_TRUE(report.GetColumn(i, &column));
        EXPECT_EQ(column.strText, captions[i]);
        EXPECT_EQ(column.nFormat, i < 2 ? 0x05090800u : 0x4000u) << i;
        EXPECT_EQ(column.iWidth, i < 2 ? 30 : i == 4 ? 50 : 100) << i;
    }
    // Each row went to the top: the statement's order reversed.
    EXPECT_EQ(Column(pView, 4), (std::vector<std::string>{"12", "11", "10", "9", "8", "7"}));
    EXPECT_EQ(Images(pView, 0), (std::vector<int>{0, 0, 0, 0, 0, ALockView::kPlus}));
    EXPECT_EQ(Images(pView, 1), (std::vector<int>{2, 2, 1, 1, 1, 1}));
    const std::vector<int> colours = {Item(pView, 0).iBkColor, Item(pView, 2).iBkColor,
                                      Item(pView, 5).iBkColor};
    EXPECT_EQ(colours, (std::vector<int>{-1, 1, 0}));
    EXPECT_EQ(report.GetColor(0), ALockView::kBlockingColor);
    EXPECT_EQ(report.GetColor(1), ALockView::kWaitingColor);
    // The locked object of the blocking row, looked up by its id.
    EXPECT_EQ(Column(pView, 9)[5], "EMP");
    EXPECT_EQ(Column(pView, 10)[5], "SCOTT");
    EXPECT_EQ(Column(pView, 11)[5], "TABLE");
    EXPECT_EQ(Column(pView, 7)[5], "Exclusive");
    EXPECT_EQ(Column(pView, 8)[4], "Exclusive");
    EXPECT_EQ(Column(pView, 6)[1], "UL");
    EXPECT_EQ(pView->GetCellText(-1, 4), "Enter a subject");
    EXPECT_EQ(pView->GetDocument()->GetTitle(), AOracleSessionDoc::BuildTitle(pRoot));
    ViewContainer* pContainer = pView->GetViewTag().GetContainer();
    ASSERT_NE(pContainer, nullptr);
    EXPECT_EQ(pContainer->GetDisplayName(), "Oraclelocks : " + pRoot->GetConnectionInfo3());
    // One waiter test per held resource: 393229/5, 1073741921/0, 51234/0.
    EXPECT_EQ(Sent("SELECT  1 FROM    sys.v_$lock").size(), 3u);
}

TEST_F(ALockViewTest, ADoubleClickExpandsABlockingLockIntoItsWaitersAndRefreshCollapsesIt)
{
    ALockView* pView = Open();
    ASSERT_NE(pView, nullptr) << FirstBox();
    ASSERT_EQ(pView->GetReportCtrl().GetItemCount(), 6);
    DoubleClick(pView, 5);
    ASSERT_EQ(pView->GetReportCtrl().GetItemCount(), 9);
    EXPECT_EQ(Images(pView, 0), (std::vector<int>{0, 0, 0, 0, 0, ALockView::kMinus, ALockView::kBranch,
                                                  ALockView::kBranch, ALockView::kBranchEnd}));
    for (int iRow = 6; iRow < 9; ++iRow)
    {
        EXPECT_EQ(Item(pView, iRow).nState & ALockView::kDetailState, ALockView::kDetailState) << iRow;
        EXPECT_EQ(Images(pView, 1)[static_cast<size_t>(iRow)], ALockView::kEmpty) << iRow;
    }
    // The waiters' requested locks, the last one inserted on top (the stand-in hands v$lock out
    // last inserted first: 10, 9, 8).
    const std::vector<std::string> sids = Column(pView, 4);
    EXPECT_EQ(std::vector<std::string>(sids.begin() + 6, sids.end()),
              (std::vector<std::string>{"8", "9", "10"}));
    EXPECT_EQ(Column(pView, 8)[6], "Exclusive");

    DoubleClick(pView, 5);
    EXPECT_EQ(pView->GetReportCtrl().GetItemCount(), 6);
    EXPECT_EQ(Images(pView, 0)[5], ALockView::kPlus);

    DoubleClick(pView, 5);
    ASSERT_EQ(pView->GetReportCtrl().GetItemCount(), 9);
    Main()->SendMessage(WM_COMMAND, ALockView::kRefresh);
    EXPECT_EQ(pView->GetReportCtrl().GetItemCount(), 6);
    EXPECT_EQ(Images(pView, 0), (std::vector<int>{0, 0, 0, 0, 0, ALockView::kPlus}));
    // A double click on a row that blocks nothing does nothing.
    DoubleClick(pView, 0);
    EXPECT_EQ(pView->GetReportCtrl().GetItemCount(), 6);
}

TEST_F(ALockViewTest, MenusKillsTheSheetAndTheReleaseFollowTheSelection)
{
    ALockView* pView = Open();
    ASSERT_NE(pView, nullptr) << FirstBox();
    SelectRows(pView, {2, 3});
    EXPECT_EQ(ContextMenu(pView), (std::vector<std::string>{"32897 &Kill all selected processes"}));

    SelectRows(pView, {5});
    const std::vector<std::string> menu = ContextMenu(pView);
    ASSERT_GE(menu.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(menu.end() - 3, menu.end()),
              (std::vector<std::string>{"1183 Release current lock (grayed)", "32895 &Kill process",
                                        "32896 &Show information"}));
    // The user lock's row offers the release.
    SelectRows(pView, {1});
    EXPECT_EQ(ContextMenu(pView)[ContextMenu(pView).size() - 3], "1183 Release current lock");

    // A kill: the question, then the serial# and the kill of the row's SID; the list again.
    SelectRows(pView, {4});
    standIn.ClearRecord();
    boxes.clear();
    Answer(IDYES);
    pView->SendMessage(WM_COMMAND, ALockView::kKillProcess);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Are you sure you want to kill the selected process ?"}));
    EXPECT_EQ(Sent("ALTER SYSTEM"), (std::vector<std::string>{"ALTER SYSTEM KILL SESSION '8,80'"}));
    EXPECT_EQ(pView->GetReportCtrl().GetItemCount(), 6) << "listed again";

    // All selected: every row's session in selection order.
    SelectRows(pView, {2, 3, 5});
    standIn.ClearRecord();
    boxes.clear();
    pView->SendMessage(WM_COMMAND, ALockView::kKillSelected);
    EXPECT_EQ(Sent("ALTER SYSTEM"), (std::vector<std::string>{"ALTER SYSTEM KILL SESSION '10,100'",
                                                              "ALTER SYSTEM KILL SESSION '9,90'",
                                                              "ALTER SYSTEM KILL SESSION '7,70'"}));

    // Show information: the "Session Info" sheet of the row's session.
    SelectRows(pView, {5});
    bool bSheet = false;
    Drive([&](CWnd* pWnd) { bSheet = bSheet || dynamic_cast<CPropertySheet*>(pWnd) != nullptr; });
    pView->SendMessage(WM_COMMAND, ALockView::kShowInformation);
    AfxSetModalLoopHook({});
    EXPECT_TRUE(bSheet) << FirstBox();

    // Release: nothing for a row that is no user lock; the selected user lock's id, the answer on
    // the output bar.
    Script((LockMonitorFixture::ScriptLines(Locks()) + "statement DECLARE nRet INTEGER; BEGIN nRet := "
                                                       "dbms_lock.release(*\nout 1 4\n")
               .GetString());
    SelectRows(pView, {5});
    standIn.ClearRecord();
    pView->SendMessage(WM_COMMAND, ALockView::kReleaseLock);
    EXPECT_TRUE(Sent("DECLARE").empty());
    SelectRows(pView, {1});
    pView->SendMessage(WM_COMMAND, ALockView::kReleaseLock);
    EXPECT_EQ(Sent("DECLARE"),
              (std::vector<std::string>{"DECLARE    nRet INTEGER; BEGIN    nRet := "
                                        "dbms_lock.release(1073741921);    :1 := nRet; END;"}));
    EXPECT_NE(Output().Find("DBMS_LOCK.RELEASE(1073741921) = 4"), -1) << Output();

    // Without the right on DBMS_LOCK: message 1508.
    Script((LockMonitorFixture::ScriptLines(Locks()) +
            "statement DECLARE*dbms_lock.release*\nerror 6550 ORA-06550: line 1, column 30: PLS-00201\n")
               .GetString());
    boxes.clear();
    Answer(IDOK);
    pView->SendMessage(WM_COMMAND, ALockView::kReleaseLock);
    EXPECT_EQ(boxes, (std::vector<std::string>{"It seems that you do not have access rights to DBMS_LOCK "
                                               "package.\n You cannot release this lock."}));
}

TEST_F(ALockViewTest, ALockListThatCannotBeReadSays308AndAnEmptyInstanceNothing)
{
    Script("query SELECT DECODE(s.username*\nerror 942 ORA-00942: table or view does not exist\n");
    ALockView* pView = Open();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetReportCtrl().GetItemCount(), 0);
    EXPECT_EQ(boxes,
              (std::vector<std::string>{"Lockmanagement is not accessable. It seems that you don´t have "
                                        "enough rights to see the locks."}));

    Script(LockMonitorFixture::ScriptLines({}));
    boxes.clear();
    Main()->SendMessage(WM_COMMAND, ALockView::kRefresh);
    EXPECT_EQ(pView->GetReportCtrl().GetItemCount(), 0);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
