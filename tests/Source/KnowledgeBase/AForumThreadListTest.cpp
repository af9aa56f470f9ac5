// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the forum window on a forum database of the run's MariaDB server: Knowledge Base
// opens it with its category bar and toolbars, a click on a forum lists the threads whose last
// post lies within the period (never sticky or invisible ones, newest row first, titles decoded,
// unknown icons as image 0), Open Thread counts one view and opens one thread window that keeps
// reading after the forum window closed, the labels, the connection step without a host, with
// the internet test failing, refused, and stopped, and the forum id table and column rule.
#include "KnowledgeBase/AForumThreadList.h"

#include "ForumTestDatabase.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtilTestHooks.h"
#include "KnowledgeBase/AForumDateSelector.h"
#include "Dialogs/Controls/CLabel.h"
#include "Kernel/AMySqlConnection.h"
#include "Kernel/AMySqlCursor.h"
#include "KnowledgeBase/AForumChildFrame.h"
#include "KnowledgeBase/AForumMessage.h"
#include "KnowledgeBase/AForumThreadChildFrame.h"
#include "KnowledgeBase/AForumThreadDlg.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/ASmilyIconListBox.h"
#include "KnowledgeBase/AKnowledgeBaseEntry.h"
#include "Registry/ARegistry.h"
#include "Registry/APreferenceStore.h"
#include "Source/CStateCmdUI.h"

#include "core/CStringArray.h"
#include "ui/CDocument.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include "Source/MainFrameTestSupport.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace
{
using Titles = std::vector<std::string>;

// Runs the whole program against a forum database of its own. A test first calls
// m_forum.Configure, which names the profile to connect to, then OpenForum, which fills m_pFrame
// and m_pList. The other helpers use these two pointers without a check, so each test stops with
// ASSERT_NE when OpenForum returns null. After the forum window is closed both pointers are stale
// until the next OpenForum.
class AForumThreadListTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(m_forum.IsValid()) << m_forum.Error();
        // Written before InitInstance so that the started program finds them. With CheckInternet
        // at 0 a connect doesn't depend on the machine's addresses; the test that needs the check
        // turns it on in the running program's settings.
        WritePreferences({{"AlwaysMaximizedViews", "0"}, {"CheckInternet", "0"}});
        // A message box would wait for a user. The hook keeps its text in m_boxes and answers with
        // m_nAnswer, read anew at each box, so a test can change the answer between two actions.
        AfxSetMessageBoxHook(
            [this](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                m_boxes.push_back(lpszText);
                return m_nAnswer;
            });
        // The knowledge base's notice, once per run.
        AfxSetModalLoopHook([](CWnd* pDialog) { pDialog->SendMessage(WM_COMMAND, IDOK, 0); });
        ASSERT_TRUE(m_app.InitInstance());
        m_pMain = m_app.GetMainFrame();
    }
    // The hooks are global and would outlive this fixture: the message box hook's neighbour for
    // connects captures a local variable of its test by reference, so it has to go before another
    // test connects. GoogleTest runs TearDown also after a fatal failure in SetUp, when m_pMain
    // may still be null.
    void TearDown() override
    {
        AForumThreadList::SetBeforeConnectHook({});
        AfxSetModalLoopHook({});
        AUtilSetAddressQueryForTest(nullptr);
        if (m_pMain != nullptr)
            m_pMain->DestroyWindow();
        StartedProgramTest::TearDown();
    }
    // Knowledge Base (32979), as the user chooses it; the forum window when it opened.
    AForumChildFrame* OpenForum()
    {
        m_pMain->SendMessage(WM_COMMAND, 32979);
        AfxPumpTestEvents(10);
        // Null when another kind of child window, or none, is active. m_pList then becomes null
        // too, so nothing is left over from a window opened earlier in the same test.
        m_pFrame = dynamic_cast<AForumChildFrame*>(m_pMain->MDIGetActive());
        m_pList = m_pFrame ? m_pFrame->GetThreadList() : nullptr;
        if (m_pList != nullptr)
        {
            m_pFrame->MDIMaximize();
            AfxPumpTestEvents(10);
        }
        return m_pList ? m_pFrame : nullptr;
    }
    // Walks the rows as displayed and translates each to its item, because cells are addressed by
    // item index while the order on screen belongs to the rows. The result can therefore be
    // compared with an ordered list.
    Titles ListedTitles()
    {
        Titles titles;
        CReportCtrl& report = m_pList->GetReportCtrl();
        for (int r = 0; r < report.GetItemCount(); ++r)
            titles.push_back(m_pList->GetCellText(report.GetItemFromRow(r), 1).GetString());
        return titles;
    }
    // Returns the item index, not the display row: GetCellText, GetCellImage and GetItemRect take
    // it as it is, but SelectRows needs it passed through GetRowFromItem first. With two equal
    // titles the upper one is found; -1 means the title isn't listed, so callers assert before
    // using it.
    int RowOf(const char* pszTitle)
    {
        CReportCtrl& report = m_pList->GetReportCtrl();
        for (int r = 0; r < report.GetItemCount(); ++r)
            if (m_pList->GetCellText(report.GetItemFromRow(r), 1) == pszTitle)
                return report.GetItemFromRow(r);
        return -1;
    }
    // Clicks the item of the category bar with that text (its folder made current first).
    void ClickForum(const char* pszText)
    {
        CGfxOutBarCtrl& bar = m_pFrame->GetOutBar();
        for (int nFolder = 0; nFolder < bar.GetFolderCount(); ++nFolder)
        {
            bar.SelectFolder(nFolder);
            for (int i = 0; i < bar.GetItemCount(); ++i)
                if (bar.GetItemText(i) == pszText)
                {
                    CRect icon;
                    bar.GetIconRect(i, icon);
                    // The button-up is posted before the button-down is sent. SendMessage returns
                    // only when the bar has handled the press, so a handler that waits for the
                    // release must find it in the queue already; sent afterwards, it would come
                    // too late. The pump then delivers what is left.
                    const CPoint at = icon.CenterPoint();
                    ::PostMessage(bar.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
                    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
                    AfxPumpTestEvents(10);
                    return;
                }
        }
        ADD_FAILURE() << "no bar item " << pszText;
    }
    // Setting the selection by code sends no change notification, so OnSelChange is called
    // directly, as the user's choice would do. The ASSERT leaves just this helper; the calling
    // test goes on.
    void ChoosePeriod(const char* pszLabel)
    {
        AForumDateSelector* pCombo = m_pFrame->GetDateCombo();
        ASSERT_NE(pCombo, nullptr);
        pCombo->SetCurSel(pCombo->FindStringExact(-1, pszLabel));
        pCombo->OnSelChange();
    }
    // Sends the command through the list's update handlers, as a menu or toolbar does before it is
    // shown. FALSE keeps DoUpdate from disabling a command merely because it has no handler.
    BOOL Enabled(UINT nID)
    {
        CStateCmdUI state(nID);
        state.DoUpdate(m_pList, FALSE);
        return state.m_bEnabled;
    }
    std::string Views(int nThread)
    {
        return m_forum.Db().Query("SELECT views FROM thread WHERE threadid = " + std::to_string(nThread));
    }
    // Reads the period the date combo has stored. The string stays empty when the key can't be
    // opened, which is how a test sees that no window has written a period yet.
    static CString StoredPeriod()
    {
        ARegistry registry;
        CString value;
        if (registry.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_READ))
            registry.ReadString("ForumDateSelector", value);
        return value;
    }

    // Declared before m_app, so it is destroyed after it: the database is still there while the
    // program object lets its remaining connections go.
    ForumTestDatabase m_forum;
    CTarvikApp m_app;
    CMainFrame* m_pMain = nullptr;
    AForumChildFrame* m_pFrame = nullptr;
    AForumThreadList* m_pList = nullptr;
    std::vector<std::string> m_boxes;
    int m_nAnswer = IDOK;
};

// A loopback port that nothing listens on any more.
std::string closedPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in the address is still 0, so bind takes a free one and getsockname has to tell
    // which. The socket never listens and is closed at once, so a connect to this port is refused
    // quickly instead of waiting for a timeout.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return std::to_string(ntohs(address.sin_port));
}

// A further profile with the same account and settings.
AKnowledgeBaseEntry* copyOf(const AKnowledgeBaseEntry& profile)
{
    // The connection isn't taken over: the copy has to be connected by ConnectProfiles on its own.
    // The forum ids come from the standard table and not from the profile. The callers append the
    // new object to the frame's profile list.
    auto* pCopy = new AKnowledgeBaseEntry;
    pCopy->SetName(profile.GetName());
    pCopy->SetUser(profile.GetUser());
    pCopy->SetPassword(profile.GetPassword());
    pCopy->SetHost(profile.GetHost());
    pCopy->SetPort(profile.GetPort());
    pCopy->SetDatabase(profile.GetDatabase());
    pCopy->SetConnectMessage(profile.GetConnectMessage());
    pCopy->SetCheckInternet(profile.GetCheckInternet());
    pCopy->SetStandardForumIds();
    return pCopy;
}

class AForumTablesTest : public ProgramResourcesTest
{
};

// Stands in for the query of the machine's addresses. One loopback and one private address, and no
// public one, make the internet test report that there is no connection, whatever network the test
// machine has.
void privateAddressesOnly(CStringArray& addresses)
{
    addresses.Add("127.0.0.1");
    addresses.Add("192.168.1.5");
}
} // namespace

TEST_F(AForumTablesTest, ForumIdsAnswerEveryBarItemAndNothingElse)
{
    AKnowledgeBaseEntry profile;
    profile.SetStandardForumIds();
    const char* const* pTexts = AKnowledgeBaseEntry::GetForumItemTexts();
    // Runs parallel to GetForumItemTexts, index by index, and needs one entry for each of the
    // kForumCount items. "-1" marks an item without a forum, for which GetForumId returns null and
    // not the text "-1". Index 25, for example, is "Chit Chat" with the id 13.
    const char* const kIds[] = {"3",  "2",  "36", "4",  "5",  "-1", "-1", "32", "-1", "-1",
                                "8",  "-1", "18", "-1", "-1", "-1", "-1", "-1", "10", "-1",
                                "-1", "-1", "-1", "-1", "-1", "13", "-1", "-1"};
    for (int i = 0; i < AKnowledgeBaseEntry::kForumCount; ++i)
    {
        const CString* pId = profile.GetForumId(pTexts[i]);
        if (std::string(kIds[i]) == "-1")
            EXPECT_EQ(pId, nullptr) << pTexts[i];
        else
        {
            ASSERT_NE(pId, nullptr) << pTexts[i];
            EXPECT_STREQ(*pId, kIds[i]) << pTexts[i];
        }
    }
    EXPECT_STREQ(pTexts[25], "Chit Chat");
    // The lookup compares the whole text exactly: another case, a trailing blank or an empty text
    // finds no forum.
    EXPECT_EQ(profile.GetForumId("chit chat"), nullptr);
    EXPECT_EQ(profile.GetForumId("Chit Chat "), nullptr);
    EXPECT_EQ(profile.GetForumId(""), nullptr);
}

TEST_F(AForumTablesTest, ColumnRulePeriodsAndTheThreadStatement)
{
    // The width given decides which margin comes off: up to 140 it is 35 (140 gives 105), from 141
    // on it is 130 (141 gives 11, 1000 gives 870). A width of 0 gives 0 and not a negative column.
    EXPECT_EQ(AForumChildFrame::ThreadListColumnWidth(140), 105);
    EXPECT_EQ(AForumChildFrame::ThreadListColumnWidth(141), 11);
    EXPECT_EQ(AForumChildFrame::ThreadListColumnWidth(1000), 870);
    EXPECT_EQ(AForumChildFrame::ThreadListColumnWidth(0), 0);

    // "one months" is the spelling the program stores, so it must stay as it is. "one month" and
    // an empty text, as before the first stored period, both give 30 days. The 100000 days of
    // "from beginning" reach back more than 270 years, before the start of Unix time; should the
    // timestamp of such a date be NULL, the statement's IFNULL turns it into -1, below any post
    // time.
    const std::pair<const char*, int> kPeriods[] = {
        {"one day", 1},    {"one week", 7}, {"one months", 30}, {"one year", 365}, {"from beginning", 100000},
        {"one month", 30}, {"", 30}};
    for (const auto& [label, days] : kPeriods)
        EXPECT_EQ(AForumThreadList::GetPeriodDays(label), days) << label;

    EXPECT_STREQ(
        AForumThreadList::ThreadStatement("adminforum", "13", 7),
        "SELECT threadid, title, postusername, lastposter, views, replycount, FROM_UNIXTIME(lastpost), "
        "iconid FROM adminforum.thread WHERE forumid = 13 AND visible = 1 AND sticky = 0 AND lastpost > "
        "IFNULL(UNIX_TIMESTAMP((SUBDATE(FROM_UNIXTIME(UNIX_TIMESTAMP()), INTERVAL '+7' DAY))), -1)");
    // The database name gets backticks where it needs them, for a blank or a reserved word; a
    // plain name such as adminforum stays bare. Find returns -1 when the text is missing.
    EXPECT_NE(AForumThreadList::ThreadStatement("my forum", "13", 1).Find("FROM `my forum`.thread "), -1);
    EXPECT_NE(AForumThreadList::ThreadStatement("order", "13", 1).Find("FROM `order`.thread "), -1);
    // The forum id goes into the statement without quotes, so anything but a number yields an
    // empty statement instead of a changed condition.
    EXPECT_STREQ(AForumThreadList::ThreadStatement("adminforum", "13 OR 1=1", 1), "");
    EXPECT_STREQ(AForumThreadList::ThreadStatement("adminforum", "", 1), "");
}

TEST_F(AForumThreadListTest, KnowledgeBaseListsAForumsThreadsOfEachPeriod)
{
    m_forum.Configure();
    EXPECT_STREQ(StoredPeriod(), "");
    ASSERT_NE(OpenForum(), nullptr) << (m_boxes.empty() ? "" : m_boxes.back());
    EXPECT_STREQ(StoredPeriod(), "one months") << "the first display writes the default period";
    EXPECT_EQ(m_pFrame->GetOutBar().GetFolderCount(), 5);
    EXPECT_TRUE(m_pFrame->IsToolBarCreated(AChildFrm::kForumBar));
    EXPECT_TRUE(m_pFrame->IsToolBarCreated(AChildFrm::kForumInfoBar));
    ASSERT_NE(m_pList->GetConnection(0), nullptr);
    EXPECT_TRUE(m_pList->GetConnection(0)->isConnected());
    // The program points at the frame's own list and holds no copy, so this pointer must be
    // cleared when the forum window closes.
    EXPECT_EQ(m_app.GetForumProfiles(), &m_pFrame->GetForumProfiles());
    EXPECT_TRUE(ListedTitles().empty()) << "no forum is chosen yet";
    EXPECT_FALSE(Enabled(32986));
    EXPECT_FALSE(Enabled(32985));

    ClickForum("Chit Chat");
    EXPECT_STREQ(m_app.GetCurrentForum(), "Chit Chat");
    // The order isn't that of the last posts: thread 3, twenty days old, stands above thread 1,
    // the one of today. The default period of 30 days leaves out the two older threads that "one
    // year" and "from beginning" add below.
    EXPECT_EQ(ListedTitles(), (Titles{"Twenty days old", "Three days old", "Tom & Jerry <3"}));
    EXPECT_TRUE(Enabled(32986));
    EXPECT_TRUE(Enabled(32985));
    EXPECT_FALSE(Enabled(32987)) << "marking all as viewed is never offered";
    EXPECT_TRUE(Enabled(8725));

    const struct
    {
        const char* pszPeriod;
        Titles titles;
    } kCases[] = {
        {"one day", {"Tom & Jerry <3"}},
        {"one week", {"Three days old", "Tom & Jerry <3"}},
        {"one year", {"Two hundred days old", "Twenty days old", "Three days old", "Tom & Jerry <3"}},
        {"from beginning",
         {"A thousand days old", "Two hundred days old", "Twenty days old", "Three days old",
          "Tom & Jerry <3"}},
    };
    // Each choice must do two things at once: fill the list again for the current forum and store
    // the label. The periods cut by age in days: 7 keeps "Three days old" and drops "Twenty days
    // old", 365 keeps the thread of two hundred days and drops the one of a thousand.
    for (const auto& c : kCases)
    {
        ChoosePeriod(c.pszPeriod);
        EXPECT_EQ(ListedTitles(), c.titles) << c.pszPeriod;
        EXPECT_STREQ(StoredPeriod(), c.pszPeriod);
    }

    // The cells of a row, its post icon, and an icon id beyond the 15 icons as image 0.
    const int iToday = RowOf("Tom & Jerry <3");
    ASSERT_GE(iToday, 0);
    EXPECT_STREQ(m_pList->GetCellText(iToday, 2), "alice");
    EXPECT_STREQ(m_pList->GetCellText(iToday, 3), "2");
    // Column 4 holds the views, the same 5 that the thread's row has before it is opened. The list
    // shows the state at its last fill.
    EXPECT_STREQ(m_pList->GetCellText(iToday, 4), "5");
    EXPECT_NE(m_pList->GetCellText(iToday, 5).Find(" by bob"), -1);
    EXPECT_EQ(m_pList->GetCellImage(iToday, 0), 1);
    EXPECT_EQ(m_pList->GetCellImage(RowOf("Three days old"), 0), 0) << "iconid 15";
    EXPECT_EQ(m_pList->GetCellImage(RowOf("Twenty days old"), 0), 4);

    // A forum without an id lists nothing, but is the current forum.
    ClickForum("Sybase");
    EXPECT_TRUE(ListedTitles().empty());
    EXPECT_STREQ(m_app.GetCurrentForum(), "Sybase");
    // The command depends on a forum being current, not on the list having rows: it is enabled
    // here although nothing is listed, and was disabled before the first click.
    EXPECT_TRUE(Enabled(32986));

    // The next window starts with the stored period.
    ClickForum("News");
    // The loop above ended with "from beginning", and a click on another forum keeps the chosen
    // period, so News is read with it too.
    EXPECT_EQ(ListedTitles(), (Titles{"Release notes"}));
}

TEST_F(AForumThreadListTest, OpenThreadCountsOneViewAndItsWindowOutlivesTheForumWindow)
{
    m_forum.Configure();
    ASSERT_NE(OpenForum(), nullptr);
    ClickForum("Chit Chat");
    const int iToday = RowOf("Tom & Jerry <3");
    ASSERT_GE(iToday, 0);
    m_pList->OpenThread(); // nothing selected: nothing happens
    EXPECT_EQ(Views(1), "5");

    // SelectRows takes display rows, first and last, while iToday is an item index; the same row
    // twice selects one row.
    m_pList->GetReportCtrl().SelectRows(m_pList->GetReportCtrl().GetRowFromItem(iToday),
                                        m_pList->GetReportCtrl().GetRowFromItem(iToday));
    m_pList->SendMessage(WM_COMMAND, 32986);
    AfxPumpTestEvents(10);
    EXPECT_EQ(Views(1), "6") << "one views update";
    EXPECT_STREQ(m_app.GetForumThreadId(), "1");
    EXPECT_STREQ(m_app.GetForumThreadTitle(), "Tom & Jerry <3");
    EXPECT_STREQ(m_app.GetForumDatabase(), m_forum.Name().c_str());
    auto* pThreadFrame = dynamic_cast<CFrameWnd*>(m_pMain->MDIGetActive());
    ASSERT_NE(pThreadFrame, nullptr);
    auto* pThread = dynamic_cast<AForumThreadDlg*>(pThreadFrame->GetActiveView());
    ASSERT_NE(pThread, nullptr) << "one thread window";
    EXPECT_STREQ(pThread->GetThreadId(), "1");
    // Both windows use the same connection object, not two connections to one database. That is
    // why the close of the forum window below must not close it.
    EXPECT_EQ(pThread->GetConnection(), m_pList->GetConnection(0));
    EXPECT_STREQ(pThreadFrame->GetActiveDocument()->GetTitle(), "Thread: Tom & Jerry <3 ...");

    // Closing the forum window lets its connections go; the thread window still reads its posts.
    m_pFrame->SendMessage(WM_CLOSE);
    AfxPumpTestEvents(10);
    EXPECT_EQ(m_app.GetForumProfiles(), nullptr);
    AMySqlConnection* pConnection = pThread->GetConnection();
    ASSERT_NE(pConnection, nullptr);
    EXPECT_TRUE(pConnection->isConnected());
    // The table is qualified with the database name, so the query doesn't rely on which database
    // the connection has selected.
    CString posts("SELECT COUNT(*) FROM " + CString(m_forum.Name().c_str()) + ".post WHERE threadid = 1");
    AMySqlCursor cursor(pConnection, &posts, FALSE);
    // The string is created 64 characters long to give the fetched value room. describeSelect gets
    // its address before execute, and fetch writes through it, so the string has to live until the
    // cursor is done. A result of 0 from execute and fetch means success.
    CString count(' ', 64);
    cursor.describeSelect(pConnection, &count);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_STREQ(count, "2");
    // Closed before the thread window is, since that close ends the connection the cursor works
    // on.
    cursor.close();
    EXPECT_NE(m_app.GetForumConnection(), nullptr);

    pThreadFrame->SendMessage(WM_CLOSE);
    AfxPumpTestEvents(10);
    EXPECT_EQ(m_app.GetForumConnection(), nullptr) << "the last holder closed the connection";
}

TEST_F(AForumThreadListTest, LabelsShowTheNewestMemberAndTheMemberCount)
{
    m_forum.Configure();
    ASSERT_NE(OpenForum(), nullptr);
    CLabel* pWelcome = m_pFrame->GetForumLabel(1);
    CLabel* pNewest = m_pFrame->GetForumLabel(2);
    CLabel* pCaption = m_pFrame->GetForumLabel(3);
    CLabel* pCount = m_pFrame->GetForumLabel(4);
    ASSERT_TRUE(pWelcome && pNewest && pCaption && pCount);
    CString text;
    pWelcome->GetWindowText(text);
    EXPECT_STREQ(text, "Welcome to our newest member,");
    pNewest->GetWindowText(text);
    EXPECT_STREQ(text, "carol");
    EXPECT_EQ(pNewest->GetLogFont().lfWeight, 700);
    EXPECT_TRUE(pNewest->GetLogFont().lfUnderline);
    EXPECT_EQ(pNewest->GetTextColor(), RGB(0, 0, 255));
    pCaption->GetWindowText(text);
    EXPECT_STREQ(text, "Registered members : ");
    pCount->GetWindowText(text);
    EXPECT_STREQ(text, "3");
    EXPECT_EQ(pCount->GetLogFont().lfWeight, 700);

    // A second profile whose newest member joined at the same moment wins the tie; the counts add.
    const std::string other = m_forum.Db().Unique("other");
    // Dave's join time is read from carol's row by a subselect, so the two are equal to the second
    // and the tie doesn't depend on the clock. On a tie the later profile in the list wins. The
    // counts are 3 users here and 1 there, which makes 4.
    ASSERT_TRUE(m_forum.CreateOtherForum(
        other, "dave", "(SELECT joindate FROM `" + m_forum.Name() + "`.`user` WHERE username = 'carol')"))
        << m_forum.Error();
    auto* pSecond = copyOf(*static_cast<AKnowledgeBaseEntry*>(m_pFrame->GetForumProfiles().GetHead()));
    pSecond->SetDatabase(other.c_str());
    m_pFrame->GetForumProfiles().AddTail(pSecond);
    m_pList->ConnectProfiles();
    EXPECT_STREQ(m_pList->GetNewestMember(), "dave");
    EXPECT_STREQ(m_pList->GetMemberCount(), "4");

    // An empty user table leaves the newest member as it was.
    m_forum.Db().Exec("DELETE FROM `" + other + "`.`user`");
    // Nothing connects again between the DELETE and this line, yet the answer changes from dave to
    // carol: the name is read from the tables when it is asked for, not kept from the last
    // connect.
    EXPECT_STREQ(m_pList->GetNewestMember(), "carol");
}

TEST_F(AForumThreadListTest, WithoutAHostOrWithoutTheInternetNoConnectIsTried)
{
    const struct
    {
        const char* pszCase;
        bool bNoHost;
        const char* pszTextStart;
    } kCases[] = {
        {"no host", true, "The knowledge base has no forum database."},
        {"internet test failing", false, "You are not connected to the internet."},
    };
    for (const auto& c : kCases)
    {
        m_forum.Configure(c.bNoHost ? "" : "-");
        // Changed in the running program, which has read its preferences already. In the first
        // case the check is off, so the text can only come from the missing host; in the second it
        // is on and fails with the private addresses.
        m_app.GetPreferenceStore()->GetSettings().m_sCheckInternet = c.bNoHost ? "0" : "1";
        AUtilSetAddressQueryForTest(privateAddressesOnly);
        ASSERT_NE(OpenForum(), nullptr) << c.pszCase;
        EXPECT_EQ(m_pList->GetReportCtrl().GetNoItemsText().Find(c.pszTextStart), 0)
            << c.pszCase << ": " << m_pList->GetReportCtrl().GetNoItemsText().GetString();
        EXPECT_EQ(m_pList->GetReportCtrl().GetRowHeight(), 100);
        ASSERT_NE(m_pList->GetConnection(0), nullptr);
        EXPECT_FALSE(m_pList->GetConnection(0)->isConnected()) << c.pszCase;
        auto* pProfile = static_cast<AKnowledgeBaseEntry*>(m_pFrame->GetForumProfiles().GetHead());
        // The list always has a connection object here, but the profile has none. This tells a
        // connect that was never tried from a refused one, after which the profile keeps its
        // unconnected object.
        EXPECT_EQ(pProfile->GetConnection(), nullptr) << c.pszCase << ": no connect was tried";
        ClickForum("Chit Chat");
        EXPECT_TRUE(ListedTitles().empty());
        // The connection step runs when the forum window opens, so the next case needs a new
        // window.
        m_pFrame->SendMessage(WM_CLOSE);
        AfxPumpTestEvents(10);
    }
}

TEST_F(AForumThreadListTest, ARefusedConnectLeavesTheListEmptyWithoutAMessage)
{
    m_forum.Configure("-", closedPort());
    ASSERT_NE(OpenForum(), nullptr);
    auto* pProfile = static_cast<AKnowledgeBaseEntry*>(m_pFrame->GetForumProfiles().GetHead());
    ASSERT_NE(pProfile->GetConnection(), nullptr) << "the profile keeps its unconnected connection";
    EXPECT_FALSE(pProfile->GetConnection()->isConnected());
    // Boxes from the start or the opening are left out of the count; what must stay silent is the
    // click on a forum without a connection.
    const size_t nBoxes = m_boxes.size();
    ClickForum("Chit Chat");
    EXPECT_TRUE(ListedTitles().empty());
    EXPECT_EQ(m_boxes.size(), nBoxes);
    CString text;
    m_pFrame->GetForumLabel(2)->GetWindowText(text);
    EXPECT_STREQ(text, "unknown");
}

TEST_F(AForumThreadListTest, AStopAnsweredYesSkipsTheRemainingProfiles)
{
    m_forum.Configure();
    ASSERT_NE(OpenForum(), nullptr);
    CObList& profiles = m_pFrame->GetForumProfiles();
    auto* pFirst = static_cast<AKnowledgeBaseEntry*>(profiles.GetHead());
    // Together with the profile from Configure there are now three, the number the cases below
    // count up to.
    for (int i = 0; i < 2; ++i)
        profiles.AddTail(copyOf(*pFirst));
    // The user presses Cancel on the note while the first profile connects.
    int nConnects = 0;
    // Called before each connect, so the count tells how many profiles were tried. Cancel is
    // pressed at the first one only, while the note is on screen; the question whether to stop
    // then comes through the message box hook.
    AForumThreadList::SetBeforeConnectHook(
        [&nConnects](AForumThreadList& list)
        {
            if (nConnects++ == 0)
            {
                ASSERT_NE(list.GetConnectMessage(), nullptr);
                list.GetConnectMessage()->SendMessage(WM_COMMAND, IDCANCEL);
            }
        });
    // Only Yes stops, and it doesn't undo the connect in progress: profile 1 is still connected
    // and profiles 2 and 3 are skipped. No and Cancel both carry on through all three.
    const struct
    {
        int nAnswer;
        int nConnected;
    } kCases[] = {{IDYES, 1}, {IDNO, 3}, {IDCANCEL, 3}};
    for (const auto& c : kCases)
    {
        nConnects = 0;
        m_boxes.clear();
        m_nAnswer = c.nAnswer;
        m_pList->ConnectProfiles();
        ASSERT_EQ(m_boxes.size(), 1u) << c.nAnswer;
        EXPECT_EQ(m_boxes[0], "Are you sure you want to stop to connect to the forums ?");
        EXPECT_EQ(nConnects, c.nConnected) << c.nAnswer;
        int nOpen = 0;
        // A skipped profile may have no connection object at all, or one that isn't connected;
        // both count as not open.
        for (int i = 0; i < 3; ++i)
            nOpen += m_pList->GetConnection(i) != nullptr && m_pList->GetConnection(i)->isConnected() ? 1 : 0;
        EXPECT_EQ(nOpen, c.nConnected) << c.nAnswer;
    }
}

TEST_F(AForumThreadListTest, EndToEndChitChatForAYearAndADoubleClickOpensTheThread)
{
    m_forum.Configure();
    ASSERT_NE(OpenForum(), nullptr) << "Knowledge Base shows the forum window";
    ClickForum("Chit Chat");
    const size_t nMonth = ListedTitles().size();
    EXPECT_EQ(nMonth, 3u);
    ChoosePeriod("one year");
    EXPECT_GT(ListedTitles().size(), nMonth) << "one year lists more";

    const int iItem = RowOf("Twenty days old");
    ASSERT_GE(iItem, 0);
    CReportCtrl& report = m_pList->GetReportCtrl();
    CRect cell;
    ASSERT_TRUE(report.GetItemRect(iItem, 1, &cell));
    const CPoint at = cell.CenterPoint();
    // The order in which Windows reports a double click: the second press arrives as
    // WM_LBUTTONDBLCLK in place of a second WM_LBUTTONDOWN. The first click selects the row, the
    // double click opens it, and the view may be counted just once for the whole sequence.
    ASSERT_TRUE(AfxTestMouse(&report, WM_LBUTTONDOWN, at.x, at.y, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&report, WM_LBUTTONUP, at.x, at.y, 0));
    ASSERT_TRUE(AfxTestMouse(&report, WM_LBUTTONDBLCLK, at.x, at.y, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&report, WM_LBUTTONUP, at.x, at.y, 0));
    AfxPumpTestEvents(10);
    EXPECT_EQ(report.GetFirstSelectedItem(), iItem);
    EXPECT_EQ(Views(3), "10") << "one view counted";
    auto* pThreadFrame = dynamic_cast<CFrameWnd*>(m_pMain->MDIGetActive());
    ASSERT_NE(pThreadFrame, nullptr);
    auto* pThread = dynamic_cast<AForumThreadDlg*>(pThreadFrame->GetActiveView());
    ASSERT_NE(pThread, nullptr) << "the thread window opened";
    EXPECT_STREQ(pThread->GetThreadId(), "3");
    EXPECT_STREQ(pThread->GetThreadTitle(), "Twenty days old");
}

TEST_F(AForumThreadListTest, TheThreadWindowShowsThePostsWithTheirAuthorsAndReloadsAfterAReply)
{
    // bob has neither a userfield nor a session row: no From line, offline.
    ASSERT_TRUE(m_forum.Db().Exec("DELETE FROM userfield WHERE userid = 2"));
    m_forum.Configure();
    ASSERT_NE(OpenForum(), nullptr);
    ClickForum("Chit Chat");
    const int iToday = RowOf("Tom & Jerry <3");
    ASSERT_GE(iToday, 0);
    CReportCtrl& report = m_pList->GetReportCtrl();
    report.SelectRows(report.GetRowFromItem(iToday), report.GetRowFromItem(iToday));
    m_pList->SendMessage(WM_COMMAND, 32986);
    AfxPumpTestEvents(10);
    auto* pThreadFrame = dynamic_cast<AForumThreadChildFrame*>(m_pMain->MDIGetActive());
    ASSERT_NE(pThreadFrame, nullptr) << "the thread window's frame";
    auto* pThread = dynamic_cast<AForumThreadDlg*>(pThreadFrame->GetTabView(0));
    ASSERT_NE(pThread, nullptr);
    EXPECT_EQ(pThreadFrame->GetDefinedTabCount(), 2) << "the reply tab";

    // A reference to the renderer's own vector, not a copy. The size checks further down see each
    // reload through it, so the renderer has to refill this vector and the thread window must stay
    // open.
    const std::vector<ForumPost>& posts = pThread->GetRenderer().GetPosts();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_STREQ(posts[0].username, "alice");
    EXPECT_STREQ(posts[0].usertitle, "Member");
    EXPECT_STREQ(posts[0].title, "Tom & Jerry");
    EXPECT_STREQ(posts[0].location, "Tallinn");
    EXPECT_EQ(posts[0].online, 1);
    EXPECT_STREQ(posts[0].pagetext, "[B]Who[/B] wins? :)");
    EXPECT_TRUE(std::regex_match(posts[0].joindate.GetString(), std::regex("[A-Z][a-z]+ [0-9]{4}")))
        << posts[0].joindate.GetString();
    EXPECT_TRUE(std::regex_match(posts[0].dateline.GetString(),
                                 std::regex("[0-9]{2}-[0-9]{2}-[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} [AP]M")))
        << posts[0].dateline.GetString();
    EXPECT_STREQ(posts[1].username, "bob");
    EXPECT_STREQ(posts[1].location, "");
    EXPECT_EQ(posts[1].online, 0);

    // The posts are laid out once per load: two short posts, canvas 600 wide.
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(pThread, image));
    // Two short posts give 450 and four give 850 below, so each takes 200 on top of a fixed 50.
    // The scroll area is larger than the canvas: 600 + 20 wide and 450 + 500 high.
    EXPECT_EQ(pThread->GetRenderer().GetTotalHeight(), 450);
    EXPECT_EQ(pThread->GetScrollSize(), CSize(620, 950));
    EXPECT_GT(image.Count(RGB(127, 127, 159), 0, 0, image.cx, image.cy), 0) << "the header band shows";
    EXPECT_GT(image.Count(RGB(223, 223, 223), 0, 0, image.cx, image.cy), 0) << "the first box shows";
    AFX_RENDERED_WINDOW window;
    ASSERT_TRUE(AfxRenderWindow(pThreadFrame, window));
    EXPECT_GT(window.Count(RGB(127, 127, 159), 0, 0, window.cx, window.cy), 0) << "and in its frame";

    // While "Posted messages" is active the reply's headline and icon are disabled.
    pThread->OnActivateView(TRUE, pThread, nullptr);
    ASSERT_NE(pThreadFrame->GetHeadlineEdit(), nullptr);
    EXPECT_FALSE(pThreadFrame->GetHeadlineEdit()->IsWindowEnabled());
    ASSERT_NE(pThreadFrame->GetThreadIconCombo(), nullptr);
    EXPECT_FALSE(pThreadFrame->GetThreadIconCombo()->IsWindowEnabled());

    // After a reply every activation reads the thread again.
    pThread->OnActivateView(TRUE, pThread, nullptr);
    EXPECT_EQ(posts.size(), 2u) << "no reload without a reply";
    ASSERT_TRUE(m_forum.Db().Exec("INSERT INTO post (threadid, username, userid, title, dateline, pagetext) "
                                  "VALUES (1, 'carol', 3, 'Re', UNIX_TIMESTAMP(), 'Me too')"));
    // Activation alone reads nothing; the flag makes it read. The reload doesn't clear the flag,
    // so the second new post shows up without another SetRefresh.
    pThread->SetRefresh();
    pThread->OnActivateView(TRUE, pThread, nullptr);
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_STREQ(posts[2].location, "Tartu");
    ASSERT_TRUE(m_forum.Db().Exec("INSERT INTO post (threadid, username, userid, title, dateline, pagetext) "
                                  "VALUES (1, 'carol', 3, 'Re', UNIX_TIMESTAMP() + 1, 'Again')"));
    pThread->OnActivateView(TRUE, pThread, nullptr);
    EXPECT_EQ(posts.size(), 4u) << "the reload flag stays set";
    ASSERT_TRUE(AfxRenderWindow(pThread, image));
    EXPECT_EQ(pThread->GetRenderer().GetTotalHeight(), 850);
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(AForumThreadListTest, TheThreadTitleTakesTheFirstTwentyFiveCharacters)
{
    m_forum.Configure();
    ASSERT_NE(OpenForum(), nullptr);
    ClickForum("Chit Chat");
    const int iToday = RowOf("Tom & Jerry <3");
    ASSERT_GE(iToday, 0);
    CReportCtrl& report = m_pList->GetReportCtrl();
    report.SelectRows(report.GetRowFromItem(iToday), report.GetRowFromItem(iToday));
    m_pList->SendMessage(WM_COMMAND, 32986);
    AfxPumpTestEvents(10);
    ASSERT_NE(m_app.GetForumConnection(), nullptr);

    // The template takes its input from the program object, so changing the title there is enough:
    // thread id, database and connection are still those of the window opened above. A shorter
    // title is used whole, and " ..." follows in either case, as in "Thread: Tom & Jerry <3 ...".
    m_app.SetForumThreadTitle("A title of forty characters, more or less");
    m_app.OpenForumThreadTemplate();
    AfxPumpTestEvents(10);
    auto* pThreadFrame = dynamic_cast<AForumThreadChildFrame*>(m_pMain->MDIGetActive());
    ASSERT_NE(pThreadFrame, nullptr);
    EXPECT_STREQ(pThreadFrame->GetActiveDocument()->GetTitle(), "Thread: A title of forty characte ...");

    // Without a connection the window reads nothing.
    m_app.SetForumConnection(nullptr);
    m_app.OpenForumThreadTemplate();
    AfxPumpTestEvents(10);
    pThreadFrame = dynamic_cast<AForumThreadChildFrame*>(m_pMain->MDIGetActive());
    ASSERT_NE(pThreadFrame, nullptr);
    auto* pThread = dynamic_cast<AForumThreadDlg*>(pThreadFrame->GetTabView(0));
    ASSERT_NE(pThread, nullptr);
    EXPECT_TRUE(pThread->GetRenderer().GetPosts().empty());
}

TEST_F(AForumThreadListTest, APostLongerThanFourKilobytesIsReadWhole)
{
    // Post texts were read into 4096-byte buffers, so a long post lost its end.
    std::string text;
    // The numbered lines make a lost or repeated piece show in the comparison, and the two-byte
    // UTF-8 letters can fall across the edge of a buffer. The text holds no quote or backslash,
    // because it goes into the INSERT below as it is.
    for (int i = 0; text.size() < 20000; ++i)
        text += "Line " + std::to_string(i) + " \xC3\xA4\xC3\xB6 [B]bold[/B] :)\r\n";
    text += "The end.";
    // The time lies 10 seconds ahead so that this post comes last, at index 2. It is stored before
    // the window opens, so the first load has to read it.
    ASSERT_TRUE(m_forum.Db().Exec("INSERT INTO post (threadid, username, userid, title, dateline, pagetext) "
                                  "VALUES (1, 'carol', 3, 'Long', UNIX_TIMESTAMP() + 10, '" +
                                  text + "')"));
    m_forum.Configure();
    ASSERT_NE(OpenForum(), nullptr);
    ClickForum("Chit Chat");
    const int iToday = RowOf("Tom & Jerry <3");
    ASSERT_GE(iToday, 0);
    CReportCtrl& report = m_pList->GetReportCtrl();
    report.SelectRows(report.GetRowFromItem(iToday), report.GetRowFromItem(iToday));
    m_pList->SendMessage(WM_COMMAND, 32986);
    AfxPumpTestEvents(10);
    auto* pThreadFrame = dynamic_cast<AForumThreadChildFrame*>(m_pMain->MDIGetActive());
    ASSERT_NE(pThreadFrame, nullptr);
    auto* pThread = dynamic_cast<AForumThreadDlg*>(pThreadFrame->GetTabView(0));
    ASSERT_NE(pThread, nullptr);
    const std::vector<ForumPost>& posts = pThread->GetRenderer().GetPosts();
    ASSERT_EQ(posts.size(), 3u);
    // The length is counted in bytes, as in text.size(), so each umlaut counts as two.
    EXPECT_EQ(posts[2].pagetext.GetLength(), static_cast<int>(text.size()));
    EXPECT_EQ(std::string(posts[2].pagetext.GetString()), text);
    EXPECT_STREQ(posts[2].location, "Tartu");
    // Its box grows with all of its lines, 24 pixels per CR LF pair.
    const int nLines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    // 450 is the height with the two short posts alone. The long box adds 24 for each line end and
    // no fixed 200; the closing "The end." has no line end and adds nothing.
    EXPECT_EQ(pThread->GetRenderer().GetTotalHeight(), 450 + nLines * 24);
}
