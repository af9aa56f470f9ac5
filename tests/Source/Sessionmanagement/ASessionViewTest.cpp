// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle session monitor in the started program against the stand-in OCI: command
// 32934 on an Oracle root lists v$session in reverse server order with the state images and the
// running numbers, the window and tab titles; the context menu by the number of selected rows; a
// kill asked and answered No sends nothing, Yes reads serial# with the SID bound and kills, and a
// SID text that is not a number sends nothing; a refused v$session gives 335 and 32902; the
// "Session Info" sheet end to end (its 44 general rows, the statistics by category with the class
// test and the 1000-row limit, the current and all open cursors, the chooser filling a class once);
// and a silent server that keeps the window served while Escape breaks the listing off.
#include "AOracle/OracleTreeTest.h"

#include "Dialogs/OracleDialogs/AOracleSessionInfo.h"
#include "Dialogs/OracleDialogs/AOracleStatisticsChooserDlg.h"
#include "Sessionmanagement/AMSSQLSessionView.h"
#include "Sessionmanagement/AMySqlSessionView.h"
#include "Sessionmanagement/AOracleSessionDoc.h"
#include "Sessionmanagement/ASessionView.h"
#include "Sessionmanagement/CSessionChildFrame.h"
#include "Source/WorkBarTestSupport.h"
#include "Windows/ViewContainer.h"

#include "ui/CPropertySheet.h"
#include "ui/MenuTestHooks.h"
#include "ui/UiTestHooks.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace
{
using View = ASessionMonitorView;

class ASessionViewTest : public OracleTreeTest
{
protected:
    void SetUp() override
    {
        OracleTreeTest::SetUp();
        // A fatal failure in the base SetUp does not leave this function by itself; without the
        // check the root would be connected on a program that did not start.
        if (HasFatalFailure())
            return;
        pRoot = ConnectRoot();
        ASSERT_NE(pRoot, nullptr) << FirstBox();
    }
    void TearDown() override
    {
        // Both hooks go before the base class closes the program, so that no box or menu raised
        // while closing reaches a finished test's variables.
        AfxSetTrackPopupMenuHook({});
        AfxSetMessageBoxHook({});
        OracleTreeTest::TearDown();
    }
    void AddSession(int nSid, int nSerial, const char* pszUser, const char* pszStatus, int nHash = 0)
    {
        CString sql;
        // The user name also serves as the schema name. The texts go into the statement as they
        // are, so they must not contain a quote, and %d takes numbers only; a SID that is no
        // number needs an INSERT of its own.
        sql.Format(
            "INSERT INTO sys.\"v_$session\"(sid, \"serial#\", username, status, server, schemaname, machine,"
            " terminal, program, type, sql_hash_value) VALUES(%d, %d, '%s', '%s', 'DEDICATED', '%s',"
            " 'host1', 'pts/1', 'sqlplus', 'USER', %d)",
            nSid, nSerial, pszUser, pszStatus, pszUser, nHash);
        Sql(sql);
    }
    // The monitor that command 32934 opens for the root.
    ASessionView* Open()
    {
        Tree()->SelectItem(pRoot->GetTreeItem());
        Main()->SendMessage(WM_COMMAND, 32934);
        // SendMessage has finished the command by now, so the active child is the monitor if one
        // opened. Any other active frame makes the cast, and with it the result, nullptr.
        pFrame = dynamic_cast<CSessionChildFrame*>(Main()->MDIGetActive());
        return pFrame ? dynamic_cast<ASessionView*>(pFrame->GetActiveView()) : nullptr;
    }
    // Column 1 of every row, top to bottom.
    static std::vector<std::string> Sids(View* pView)
    {
        std::vector<std::string> sids;
        for (int i = 0; i < pView->GetReportCtrl().GetItemCount(); ++i)
            sids.emplace_back(pView->GetCellText(i, 1).GetString());
        return sids;
    }
    // The item whose SID text matches, or -1. Comparing text rather than numbers lets a test look
    // up a SID that is no number.
    static int RowOf(View* pView, const char* pszSid)
    {
        for (int i = 0; i < pView->GetReportCtrl().GetItemCount(); ++i)
            if (pView->GetCellText(i, 1) == pszSid)
                return i;
        return -1;
    }
    // Selects exactly the listed SIDs: the first call replaces the old selection because bAdd is
    // still FALSE, the later ones add to it. The SIDs must be in the list, since RowOf's -1 is
    // passed on unchecked.
    static void Select(View* pView, std::initializer_list<const char*> sids)
    {
        CReportCtrl& report = pView->GetReportCtrl();
        BOOL bAdd = FALSE;
        for (const char* pszSid : sids)
        {
            const int nRow = report.GetRowFromItem(RowOf(pView, pszSid));
            report.SelectRows(nRow, nRow, TRUE, bAdd);
            bAdd = TRUE;
        }
    }
    // The lines of the menu a right click on the view opens.
    std::vector<std::string> ContextMenu(View* pView)
    {
        std::vector<std::string> lines;
        AfxSetTrackPopupMenuHook(
            [&](HMENU hMenu, UINT, int, int, HWND) -> UINT
            {
                // The lines are read here, while the menu is being shown. Returning 0 reports that
                // no command was chosen, so looking at the menu starts nothing.
                lines = WorkBarTest::MenuLines(hMenu);
                return 0;
            });
        pView->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pView->GetSafeHwnd()),
                           MAKELPARAM(10, 10));
        // The hook writes to the local variable lines, so it must not outlive this call.
        AfxSetTrackPopupMenuHook({});
        return lines;
    }
    // Answers every question with nAnswer and keeps the texts.
    void Answer(int nAnswer)
    {
        // The answer is copied into the hook, so a test calls Answer again to change it. Texts
        // gather in the member texts until the test clears them.
        AfxSetMessageBoxHook(
            [this, nAnswer](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                texts.emplace_back(lpszText);
                return nAnswer;
            });
    }
    std::vector<std::string> Sent(const char* pszPrefix) const
    {
        std::vector<std::string> sent;
        // Position 0 makes this a prefix match: "SELECT sid," finds the listing but not "SELECT
        // serial#".
        for (const CString& text : standIn.Statements())
            if (text.Find(pszPrefix) == 0)
                sent.emplace_back(text.GetString());
        return sent;
    }
    static std::vector<std::string> Rows(const std::function<PropertyItem*(int)>& row, int nCount)
    {
        std::vector<std::string> rows;
        // Turns rows into "name=value" for comparison. A null row is skipped, so the size of the
        // result also tells how many rows really exist.
        for (int i = 0; i < nCount; ++i)
            if (PropertyItem* pItem = row(i))
                rows.push_back(std::string(pItem->m_propName) + "=" + pItem->m_curValue.GetString());
        return rows;
    }
    static std::vector<std::string> CursorLines(AOracleSessionInfo* pPage)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < pPage->GetCursorList().GetCount(); ++i)
        {
            CString text;
            pPage->GetCursorList().GetText(i, text);
            lines.emplace_back(text.GetString());
        }
        return lines;
    }
    static void Choose(AComboBox& combo, CWnd* pPage, const char* pszText)
    {
        // Setting the selection from code does not notify the parent, so the CBN_SELCHANGE a
        // user's choice would cause is sent by hand. Without it the page would keep showing the
        // former category.
        combo.SetCurSel(combo.FindStringExact(-1, pszText));
        pPage->SendMessage(WM_COMMAND, MAKEWPARAM(combo.GetDlgCtrlID(), CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(combo.GetSafeHwnd()));
    }

    ATreeOracleRoot* pRoot = nullptr;
    CSessionChildFrame* pFrame = nullptr;
    std::vector<std::string> texts;
};
} // namespace

// Checks the status mapping of the three monitors without a server. Idle and working have their
// own words in each product, and a status outside them falls to kOther, as "suspended", "Connect"
// and "KILLED" do. The entry with trailing blanks stands for SQL Server's fixed-width char column.
TEST(SessionMonitorStateTest, StateImagesFollowEachKindsStatus)
{
    const struct
    {
        const char* id;
        int (*pfnImage)(const CString&);
        const char* status;
        int expected;
    } cases[] = {
        {"SQL Server sleeping", &AMSSQLSessionView::StateImageOf, "sleeping", View::kIdle},
        {"SQL Server sleeping with blanks", &AMSSQLSessionView::StateImageOf, "sleeping    ", View::kIdle},
        {"SQL Server background", &AMSSQLSessionView::StateImageOf, "background", View::kIdle},
        {"SQL Server runnable", &AMSSQLSessionView::StateImageOf, "runnable", View::kWorking},
        {"SQL Server suspended", &AMSSQLSessionView::StateImageOf, "suspended", View::kOther},
        {"MySQL Sleep", &AMySqlSessionView::StateImageOf, "Sleep", View::kIdle},
        {"MySQL Query", &AMySqlSessionView::StateImageOf, "Query", View::kWorking},
        {"MySQL Connect", &AMySqlSessionView::StateImageOf, "Connect", View::kOther},
        {"Oracle INACTIVE", &ASessionView::StateImageOf, "INACTIVE", View::kIdle},
        {"Oracle ACTIVE", &ASessionView::StateImageOf, "ACTIVE", View::kWorking},
        {"Oracle KILLED", &ASessionView::StateImageOf, "KILLED", View::kOther},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.pfnImage(c.status), c.expected) << c.id;
}

// A session id may have blanks around it but otherwise consists of digits, without a sign, and has
// to fit an int: 2147483647 passes and 2147483648 does not.
TEST(SessionMonitorStateTest, OnlyAWholeNumberIsASessionId)
{
    const struct
    {
        const char* text;
        bool bId;
        int nId;
    } cases[] = {
        {"17", true, 17},         {"  42 ", true, 42},   {"0", true, 0},    {"2147483647", true, 2147483647},
        {"2147483648", false, 0}, {"", false, 0},        {"  ", false, 0},  {"-1", false, 0},
        {"12abc", false, 0},      {"9,1' --", false, 0}, {"1 2", false, 0}, {"+3", false, 0},
    };
    for (const auto& c : cases)
    {
        // No accepted text can produce -7, because signs are refused, so finding it afterwards
        // proves that a refused text left the output alone.
        int nId = -7;
        EXPECT_EQ(View::ParseSessionId(c.text, nId) != FALSE, c.bId) << "'" << c.text << "'";
        if (c.bId)
            EXPECT_EQ(nId, c.nId) << c.text;
        else
            EXPECT_EQ(nId, -7) << "untouched for '" << c.text << "'";
    }
}

TEST(AOracleSessionInfoSqlTest, StatementsTakeOnlyNumbersAndTheFixedCategories)
{
    EXPECT_EQ(AOracleSessionInfo::ClassNumberOf("User"), 1);
    // The numbers are single bits of the class column, apart from 256, which "Other" and "All"
    // share. The match is case-sensitive, so "user" gives -1.
    EXPECT_EQ(AOracleSessionInfo::ClassNumberOf("SQL"), 64);
    EXPECT_EQ(AOracleSessionInfo::ClassNumberOf("Other"), 256);
    EXPECT_EQ(AOracleSessionInfo::ClassNumberOf("All"), 256);
    EXPECT_EQ(AOracleSessionInfo::ClassNumberOf("user"), -1);
    // An unknown category gives an empty statement, so its text does not get into the SQL.
    EXPECT_EQ(AOracleSessionInfo::StatisticsStatement("12", "x' OR '1'='1"), "");
    const CString statistics = AOracleSessionInfo::StatisticsStatement("12", "Cache");
    EXPECT_EQ(statistics.Find("s.sid = 12 and"), statistics.Find("s.sid = "));
    // Cache has number 8. DECODE compares 8 with 256 and falls through to 8, so the test becomes
    // class = 8. For 256 it would return class itself, and class = class lets all classes pass;
    // the condition on the category's name then has to part "Other" from "All".
    EXPECT_NE(statistics.Find("class = DECODE(8, 256, class, 8)"), -1) << statistics;
    EXPECT_NE(statistics.Find("= DECODE('Cache', 'All',"), -1) << statistics;
    // This hash value is above 2147483647, so hash values are not held to the int range that
    // limits a session id.
    EXPECT_EQ(AOracleSessionInfo::SqlAreaStatement("3735928559"),
              "SELECT sql_text FROM   sys.gv_$sqlarea WHERE  hash_value = 3735928559");
    // Anything but plain digits, the empty text included, gives no statement.
    for (const char* pszHash : {"", "1 OR 1=1", "-5", "12;", "0x10"})
        EXPECT_EQ(AOracleSessionInfo::SqlAreaStatement(pszHash), "") << pszHash;
    const CString general = AOracleSessionInfo::GeneralStatement("5");
    // The tabs and runs of blanks are part of the expected text. The column order matters as well,
    // since the general rows are labelled by position.
    EXPECT_EQ(general.Find("SELECT saddr, \t\tsid, \t\tserial#,        audsid,"), 0) << general;
    EXPECT_EQ(general.Right(56), "        pddl_status FROM   sys.v_$session WHERE  sid = 5");
    // Labels count from 0, so 42 and 43 are the last two of the 44 rows.
    EXPECT_STREQ(AOracleSessionInfo::GeneralLabel(42), "PDBM_STATUS");
    EXPECT_STREQ(AOracleSessionInfo::GeneralLabel(43), "PDDL_STATUS");
}

TEST_F(ASessionViewTest, ListsTheSessionsInReverseServerOrderWithImagesAndRunningNumbers)
{
    // The stand-in hands rows without ORDER BY out last inserted first: the server's order is
    // 9, 8, 7, so the list shows 7, 8, 9.
    AddSession(7, 70, "SCOTT", "ACTIVE");
    // Inserted after 7 and before 9, so it stays in the middle whichever way the rows are read.
    AddSession(8, 80, "HR", "INACTIVE");
    AddSession(9, 90, "SYS", "KILLED");
    View* pView = Open();
    ASSERT_NE(pView, nullptr) << FirstBox();
    EXPECT_TRUE(boxes.empty()) << FirstBox();
    EXPECT_EQ(pView->GetConnection(), pRoot->GetConnection());
    EXPECT_EQ(Sids(pView), (std::vector<std::string>{"7", "8", "9"}));
    // The running number counts in fetch order: SID 9 came first and has 0, SID 7 came last and
    // has 2, yet stands on top.
    EXPECT_EQ(pView->GetItemData(0), 2);
    EXPECT_EQ(pView->GetItemData(2), 0);
    EXPECT_EQ(pView->GetCellImage(0, 0), View::kWorking);
    EXPECT_EQ(pView->GetCellImage(1, 0), View::kIdle);
    EXPECT_EQ(pView->GetCellImage(2, 0), View::kOther);
    // The texts for columns 2 to 9. Column 0 is the image and column 1 the SID, hence the offset
    // of 2 below; the user name appears a second time as the schema.
    const std::vector<std::string> row0 = {"SCOTT", "ACTIVE", "DEDICATED", "SCOTT",
                                           "host1", "pts/1",  "sqlplus",   "USER"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(pView->GetCellText(0, i + 2).GetString(), row0[static_cast<size_t>(i)])
            << "column " << i + 2;

    CReportCtrl& report = pView->GetReportCtrl();
    ASSERT_EQ(report.GetColumnCount(), 10);
    const char* const captions[] = {"Info",   "SID",     "Username", "Status",  "Server",
                                    "Schema", "Machine", "Terminal", "Program", "Type"};
    for (int i = 0; i < 10; ++i)
    {
        REPORTCOLUMNDEF column;
        ASSERT_TRUE(report.GetColumn(i, &column));
        EXPECT_EQ(column.strText, captions[i]);
        // The image column has a format of its own, and the text columns share one.
        EXPECT_EQ(column.nFormat, i == 0 ? 0x5090800u : 0x4000u) << i;
    }
    EXPECT_EQ(pView->GetDocument()->GetTitle(), AOracleSessionDoc::BuildTitle(pRoot));
    EXPECT_EQ(AOracleSessionDoc::BuildTitle(pRoot),
              "Oracle Database : " + pRoot->GetConnectionInfo3() + " - " + pRoot->GetConnectionInfo1());
    ViewContainer* pContainer = pView->GetViewTag().GetContainer();
    ASSERT_NE(pContainer, nullptr);
    EXPECT_EQ(pContainer->GetDisplayName(), "Oraclesessions : " + pRoot->GetConnectionInfo3());

    // F5 (the main frame's Refresh reaches the active view first): the list again, from the server.
    AddSession(10, 100, "NEW", "ACTIVE");
    // Clears the record of the first listing, so that the count below shows one read for one
    // refresh. The new session 10 is returned first by the server and so ends up at the bottom.
    standIn.ClearRecord();
    Main()->SendMessage(WM_COMMAND, View::kRefresh);
    EXPECT_EQ(Sids(pView), (std::vector<std::string>{"7", "8", "9", "10"}));
    EXPECT_EQ(Sent("SELECT sid,").size(), 1u);
}

TEST_F(ASessionViewTest, MenusAndKillsFollowTheSelection)
{
    AddSession(7, 70, "SCOTT", "ACTIVE");
    AddSession(8, 80, "HR", "INACTIVE");
    // A SID that is no number. The doubled quote is SQL's way of writing one, so the stored text
    // is 9,1' --.
    Sql("INSERT INTO sys.\"v_$session\"(sid, \"serial#\", status) VALUES('9,1'' --', 5, 'ACTIVE')");
    View* pView = Open();
    ASSERT_NE(pView, nullptr) << FirstBox();
    ASSERT_EQ(pView->GetReportCtrl().GetItemCount(), 3);

    // One selected row offers the commands for a single session next to the list's own.
    Select(pView, {"8"});
    EXPECT_EQ(ContextMenu(pView),
              (std::vector<std::string>{"8904 Fit column best size\tCtrl+Alt+1",
                                        "8905 Fit column to maximum header size\tCtrl+Alt+2",
                                        "8906 Fit column to maximum values size\tCtrl+Alt+3",
                                        "8907 Fit column to constant size\tCtrl+Alt+4",
                                        "32848 Refresh sessionmanagement\tF5", "-", "-",
                                        "32895 &Kill process", "32896 &Show information"}));
    // With two rows selected, killing them together is the single command left.
    Select(pView, {"7", "8"});
    EXPECT_EQ(ContextMenu(pView), (std::vector<std::string>{"32897 &Kill all selected processes"}));

    // No: nothing is sent, nothing is listed again.
    Select(pView, {"8"});
    // Drops the statements of the opening, so an empty record after No covers the kill and the new
    // listing alike.
    standIn.ClearRecord();
    Answer(IDNO);
    pView->SendMessage(WM_COMMAND, View::kKillProcess);
    EXPECT_EQ(texts, (std::vector<std::string>{"Are you sure you want to kill the selected process ?"}));
    EXPECT_TRUE(standIn.Statements().empty());

    // Yes: serial# with the SID bound, then the kill; the list is read again.
    texts.clear();
    Answer(IDYES);
    pView->SendMessage(WM_COMMAND, View::kKillProcess);
    // The list shows no serial#, so it is read at the moment of the kill. Oracle reuses SIDs, and
    // the pair names one session: SID 8 with serial# 80 gives '8,80'.
    EXPECT_EQ(Sent("SELECT serial#"),
              (std::vector<std::string>{"SELECT serial# FROM   sys.v_$session WHERE  sid = :1"}));
    EXPECT_EQ(Sent("ALTER SYSTEM"), (std::vector<std::string>{"ALTER SYSTEM KILL SESSION '8,80'"}));
    EXPECT_EQ(Sent("SELECT sid,").size(), 1u) << "listed again";

    // All selected: the SID that is no number sends nothing.
    Select(pView, {"7", "9,1' --"});
    standIn.ClearRecord();
    texts.clear();
    pView->SendMessage(WM_COMMAND, View::kKillSelected);
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Are you sure you want to kill all the selected processes ?"}));
    EXPECT_EQ(Sent("ALTER SYSTEM"), (std::vector<std::string>{"ALTER SYSTEM KILL SESSION '7,70'"}));
    // A single read for two selected rows: the text that is no number is turned away before its
    // serial# is asked for, and the other session is still killed.
    EXPECT_EQ(Sent("SELECT serial#").size(), 1u);
}

TEST_F(ASessionViewTest, ARefusedSessionViewGives335AndTheSheet32902)
{
    AddSession(7, 70, "SCOTT", "ACTIVE");
    // SetUp has already connected, so dropping the view and its table makes the session queries
    // fail while the connection stays good.
    Sql("DROP VIEW sys.\"v$session\"");
    Sql("DROP TABLE sys.\"v_$session\"");
    boxes.clear();
    View* pView = Open();
    ASSERT_NE(pView, nullptr);
    // The monitor opens in spite of the refusal, with an empty list and one message.
    EXPECT_EQ(pView->GetReportCtrl().GetItemCount(), 0);
    EXPECT_EQ(boxes,
              (std::vector<std::string>{"Sessionmanagement is not accessable. It seems that you don´t have "
                                        "enough rights to see the session information."}));
    // Leaves the second message alone in boxes. The command is sent while the list is empty, so it
    // is tested without a selected session.
    boxes.clear();
    pView->SendMessage(WM_COMMAND, View::kShowInformation);
    EXPECT_EQ(boxes,
              (std::vector<std::string>{"Information of session not accessable. Perhaps the logged in user "
                                        "has not enough right to access the necessary tables."}));
}

TEST_F(ASessionViewTest, TheSessionInfoSheetShowsGeneralInfoStatisticsAndCursors)
{
    // The hash 111 links the session to its current statement in the SQL area filled below.
    AddSession(7, 70, "SCOTT", "ACTIVE", 111);
    Sql("UPDATE sys.\"v_$session\" SET pdml_status = 'ENABLED', pddl_status = 'DISABLED' WHERE sid = 7");
    // Statistics: two of class 1, one of 8, one of 9 (1 + 8: "Other"), one of 64; another session's.
    Sql("INSERT INTO sys.\"v_$statname\"(\"statistic#\", name, class) VALUES(1, 'logons cumulative', 1),"
        " (2, 'user calls', 1), (3, 'db block gets', 8), (4, 'mixed', 9), (5, 'parse count', 64)");
    // The value 99 belongs to session 8 and must not turn up on the pages of session 7.
    Sql("INSERT INTO sys.\"v_$sesstat\"(sid, \"statistic#\", value) VALUES(7, 2, 20), (7, 1, 10), (7, 3, 30),"
        " (7, 4, 40), (7, 5, 50), (8, 1, 99)");
    // The cursors: the current one (111) and two open ones.
    Sql("INSERT INTO sys.\"gv_$sqlarea\"(inst_id, sql_text, hash_value) VALUES(1, 'SELECT * FROM emp', 111),"
        " (1, 'UPDATE dept SET loc = 1', 222), (2, 'UPDATE dept SET loc = 1', 222)");
    Sql("INSERT INTO sys.\"v_$open_cursor\"(sid, hash_value) VALUES(7, 222), (7, 111)");
    Sql("INSERT INTO sys.\"gv_$statname\"(inst_id, \"statistic#\", name, class) VALUES(1, 3, 'db block "
        "gets', 8),"
        " (1, 6, 'consistent gets', 8), (1, 1, 'logons cumulative', 1)");
    View* pView = Open();
    ASSERT_NE(pView, nullptr) << FirstBox();
    Select(pView, {"7"});

    std::vector<std::string> general, user, other, all, current, open;
    // Stays -1 if the chooser is not reached, which sets that case apart from a chooser that read
    // nothing.
    int nChooserReads = -1;
    std::vector<std::string> classes, cache;
    bool bSheet = false;
    // The callback runs for the sheet and again for the chooser, which the sheet's own run opens
    // with the Custom button, so the two runs are nested. Results go to the locals above and most
    // are compared after the sheet has closed, since a fatal assertion in here leaves the callback
    // but not the test.
    Drive(
        [&](CWnd* pWnd)
        {
            if (auto* pChooser = dynamic_cast<AOracleStatisticsChooserDlg*>(pWnd))
            {
                AOracleStatisticTree& tree = pChooser->GetAvailableTree();
                for (HTREEITEM h = tree.GetChildItem(TVI_ROOT); h; h = tree.GetNextSiblingItem(h))
                    classes.emplace_back(tree.GetItemText(h).GetString());
                standIn.ClearRecord();
                // Item 0 is "Cache", the first of the class names collected above.
                HTREEITEM hCache = pChooser->GetClassItem(0);
                // Opening, closing and opening again would read the class twice if the chooser did
                // not remember that it is filled.
                tree.Expand(hCache, TVE_EXPAND);
                tree.Expand(hCache, TVE_COLLAPSE);
                tree.Expand(hCache, TVE_EXPAND);
                // The count starts from 0 here and covers the statements since ClearRecord, that
                // is, the three tree calls.
                nChooserReads = 0;
                for (const CString& text : standIn.Statements())
                    nChooserReads += text.Find("gv_$statname") >= 0 ? 1 : 0;
                for (HTREEITEM h = tree.GetChildItem(hCache); h; h = tree.GetNextSiblingItem(h))
                    cache.emplace_back(tree.GetItemText(h).GetString());
                // Ends the inner dialog, after which the sheet's run continues behind its Click.
                pChooser->EndDialog(IDOK);
                return;
            }
            auto* pSheet = dynamic_cast<CPropertySheet*>(pWnd);
            if (!pSheet)
                return;
            bSheet = true;
            // The three pages are objects of the same class, so the page number decides which of
            // the getters below has something to return.
            ASSERT_EQ(pSheet->GetPageCount(), 3);
            auto* pGeneral = dynamic_cast<AOracleSessionInfo*>(pSheet->GetPage(0));
            ASSERT_NE(pGeneral, nullptr);
            general =
                Rows([&](int i) { return pGeneral->GetGeneralRow(i); }, AOracleSessionInfo::kGeneralRows);
            EXPECT_EQ(pGeneral->GetGeneralList().GetCount(), AOracleSessionInfo::kGeneralRows);

            pSheet->SetActivePage(1);
            auto* pStatistics = dynamic_cast<AOracleSessionInfo*>(pSheet->GetPage(1));
            ASSERT_NE(pStatistics, nullptr);
            auto statisticRows = [&] {
                return Rows([&](int i) { return pStatistics->GetStatisticRow(i); },
                            pStatistics->GetStatisticRowCount());
            };
            // Read before a category is chosen, so this also checks that the page starts with
            // "User".
            user = statisticRows();
            Choose(pStatistics->GetCategoryCombo(), pStatistics, "Other");
            other = statisticRows();
            Choose(pStatistics->GetCategoryCombo(), pStatistics, "All");
            all = statisticRows();
            EXPECT_EQ(pStatistics->GetStatisticsList().GetCount(), static_cast<int>(all.size()));
            // Opens the chooser and returns after it has closed, so classes and cache are filled
            // from here on.
            StartedLoginTest::Click(pStatistics, AOracleSessionInfo::IDC_CUSTOM);

            pSheet->SetActivePage(2);
            auto* pCursors = dynamic_cast<AOracleSessionInfo*>(pSheet->GetPage(2));
            ASSERT_NE(pCursors, nullptr);
            // Read before a cursor kind is chosen: the page starts with the current statement.
            current = CursorLines(pCursors);
            Choose(pCursors->GetCursorKindCombo(), pCursors, "All Open Cursors");
            open = CursorLines(pCursors);
        });
    // Returns when the sheet is closed. The hook is removed right after it because it refers to
    // locals of this test.
    pView->SendMessage(WM_COMMAND, View::kShowInformation);
    AfxSetModalLoopHook({});
    ASSERT_TRUE(bSheet) << FirstBox();

    // Rows leaves out null rows, so 44 entries mean that the whole page was filled.
    ASSERT_EQ(general.size(), 44u);
    EXPECT_EQ(general[1], "SID=7");
    EXPECT_EQ(general[2], "SERIAL#=70");
    EXPECT_EQ(general[6], "USERNAME=SCOTT");
    EXPECT_EQ(general[22], "SQL_HASH_VALUE=111");
    EXPECT_EQ(general[42], "PDBM_STATUS=ENABLED");
    EXPECT_EQ(general[43], "PDDL_STATUS=DISABLED");
    EXPECT_EQ(user, (std::vector<std::string>{"logons cumulative=10", "user calls=20"}));
    // Class 9 is 1 + 8 and equals none of the single classes, so it appears neither under "User"
    // nor under "Cache".
    EXPECT_EQ(other, (std::vector<std::string>{"mixed=40"})) << "a sum of classes is Other";
    // The five statistics of session 7; a sixth would be the one of session 8.
    EXPECT_EQ(all.size(), 5u);
    EXPECT_EQ(classes, (std::vector<std::string>{"Cache", "Enqueue", "Operating System", "Other",
                                                 "Parallel Server", "Redo", "SQL", "User"}));
    EXPECT_EQ(nChooserReads, 1) << "a class is read once";
    // Both come from class 8. The class 1 name in the same table is left out.
    EXPECT_EQ(cache, (std::vector<std::string>{"db block gets", "consistent gets"}));
    EXPECT_EQ(current, (std::vector<std::string>{"SELECT * FROM emp"}));
    // In the server's order of v$open_cursor (the stand-in's: last inserted first), the first row of
    // gv$sqlarea of each.
    EXPECT_EQ(open, (std::vector<std::string>{"SELECT * FROM emp", "UPDATE dept SET loc = 1"}));
}

TEST_F(ASessionViewTest, TheStatisticsPageKeepsAtMostAThousandRows)
{
    AddSession(7, 70, "SCOTT", "ACTIVE");
    // Makes 1005 statistics of class 1, named s0001 to s1005, five more than the page keeps.
    Sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1005) INSERT INTO "
        "sys.\"v_$statname\"(\"statistic#\", name, class) SELECT i, printf('s%04d', i), 1 FROM n");
    Sql("INSERT INTO sys.\"v_$sesstat\"(sid, \"statistic#\", value) SELECT 7, \"statistic#\", 1 FROM "
        "sys.\"v_$statname\"");
    // The page is filled without a window having been created for it, so the limit is tested on
    // its rows alone. SetSession has to come first, as it supplies the session id and the
    // connection for the query.
    AOracleSessionInfo page(AOracleSessionInfo::kStatisticsPage, 0);
    page.SetSession(7, pRoot->GetConnection());
    page.FillStatistics("User");
    EXPECT_EQ(page.GetStatisticRowCount(), 1000);
    // Row 999 is the last one kept, so s1001 to s1005 are those cut off.
    EXPECT_EQ(std::string(page.GetStatisticRow(999)->m_propName), "s1000");
    // A second category frees the first one's rows.
    page.FillStatistics("Redo");
    // No statistic has the Redo class, so a row left here would come from the first category.
    EXPECT_EQ(page.GetStatisticRowCount(), 0);
}

TEST_F(ASessionViewTest, ASilentServerKeepsTheWindowServedAndEscapeBreaksTheRefreshOff)
{
    AddSession(7, 70, "SCOTT", "ACTIVE");
    View* pView = Open();
    ASSERT_NE(pView, nullptr) << FirstBox();
    ASSERT_EQ(pView->GetReportCtrl().GetItemCount(), 1);
    // Set after the monitor has opened, so the first listing goes through and the refresh is the
    // one held.
    Script("hold SELECT sid, *\n");
    standIn.ClearRecord();
    // Fetched on this thread beforehand, so the second thread needs nothing but the handle.
    const HWND hMain = Main()->GetSafeHwnd();
    std::atomic<bool> bDone{false}, bAnswered{false};
    std::thread user(
        [&]
        {
            // bDone ends the loop when the refresh returns without having been held. Otherwise
            // join would wait for a thread that keeps looking for "held".
            while (!bDone.load())
            {
                const std::vector<CString> record = standIn.Record();
                if (std::find(record.begin(), record.end(), CString("held")) != record.end())
                {
                    char text[256] = {};
                    // A message sent from another thread is answered when the window's own thread
                    // handles messages, so a result here proves that the main thread does so while
                    // it waits for the server. The Escape follows afterwards, because it ends that
                    // wait.
                    bAnswered =
                        ::SendMessage(hMain, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text)) > 0;
                    ::PostMessage(hMain, WM_KEYDOWN, VK_ESCAPE, 0);
                    return;
                }
                std::this_thread::yield();
            }
        });
    boxes.clear();
    // Blocks until the Escape from the second thread breaks the listing off.
    pView->SendMessage(WM_COMMAND, View::kRefresh);
    bDone = true;
    // The thread uses locals of this test, and it has to be finished before its result is checked
    // and they go out of scope.
    user.join();
    EXPECT_TRUE(bAnswered) << "the main window answered while the server kept the listing";
    EXPECT_GE(standIn.BreakCount(), 1);
    // Breaking off is the user's own act, so no error message is expected.
    EXPECT_TRUE(boxes.empty()) << FirstBox();
    // The one row listed before is gone: a refresh that was broken off leaves the list empty and
    // does not bring the old rows back.
    EXPECT_EQ(pView->GetReportCtrl().GetItemCount(), 0);
}
