// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the job window against the stand-in OCI: the submit, isubmit and change blocks and the
// form's SELECT byte for byte (empty and typed numbers, dashed and dotted dates, an empty date and
// interval, a job text of two lines with quotes, a job number that is no number); a new job
// submitted from a schema's jobs with a date picked in the calendar, its number taken from the
// out-bind and selected; a schema's job read from its view and changed with the text of its
// "Jobsource" page, which keeps its text over a reload; a job number that is not digits refused
// before anything runs; a block the server refuses.
#include "AOracle/ATreeOracleUserJob.h"
#include "AOracle/ATreeOracleSchemaFolders.h"
#include "Dialogs/ACalendarDlg.h"
#include "Dialogs/OracleDialogs/AOracleJobDlg.h"
#include "Dialogs/OracleDialogs/AOracleJobSql.h"
#include "Dialogs/OracleDialogs/AOracleJobView.h"
#include "OracleFormTest.h"

#include "core/TestHooks.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

namespace
{
using Dlg = AOracleJobDlg;
using Sql = AOracleJobSql;

// 2024-03-14 12:00:00 UTC: the calendar's today.
constexpr LONGLONG kMarch14 = 1710417600000LL;

class AOracleJobDlgTest : public OracleFormTest
{
protected:
    void SetUp() override
    {
        OracleFormTest::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function only, so the failure
        // is tested here before the tree is used. Google Test still calls TearDown after this
        // early return.
        if (HasFatalFailure())
            return;
        // Fixes the form's default date and the calendar's today. Noon UTC is still the 14th in
        // every zone from UTC-12 to UTC+11, so the expected dates don't hang on the machine's time
        // zone in that range.
        AfxSetTestClock(kMarch14);
        // Records each message and answers OK, so a test can compare the texts afterwards. The
        // lambda holds the fixture's this pointer, which is why TearDown has to remove it.
        AfxSetMessageBoxHook(
            [this](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                boxes.emplace_back(lpszText);
                return IDOK;
            });
        pSchemaNode = AddSchemaNode(pRoot, "SCOTT");
        ASSERT_NE(pSchemaNode, nullptr);
        const CString owner = "SCOTT";
        pJobs = Insert(new ATreeOracleUserJobRoot(&owner), pSchemaNode);
        ASSERT_NE(pJobs, nullptr);
    }
    void TearDown() override
    {
        AfxSetMessageBoxHook({});
        AfxResetTestClock();
        OracleFormTest::TearDown();
    }
    // A job of the jobs views (both: the folder of a schema reads user_jobs, the database's dba_jobs).
    void AddJob(const char* pszJob, const char* pszOwner, const char* pszWhat, const char* pszInterval)
    {
        // The same row goes into both views, so the values in the form can't tell which view was
        // read; the tests look at the recorded SELECT for that. The job number is pasted without
        // quotes and the owner between plain quotes, so an owner with an apostrophe would break
        // the INSERT. Interval and text go through Literal instead.
        for (const char* pszView : {"sys.user_jobs", "sys.dba_jobs"})
            Sql(CString("INSERT INTO ") + pszView +
                "(job, schema_user, last_date, last_sec, this_date, this_sec, next_date, next_sec, "
                "total_time, "
                "broken, interval, failures, what) VALUES (" +
                pszJob + ", '" + pszOwner +
                "', '2024-03-01 06:00:00', '06:00:00', NULL, NULL, "
                "'2024-03-15 06:00:00', '06:00:00', 12, 'N', " +
                OciDictionaryFixture::Literal(pszInterval) + ", 0, " +
                OciDictionaryFixture::Literal(pszWhat) + ")");
    }
    // The form of the window the last opener made.
    Dlg* Form()
    {
        // Stores the active frame for SourcePage and SelectFormPage. The result is null when no
        // frame is active, when it is no tab frame or when its first tab is another kind of view,
        // so callers assert on it.
        pFrame = Main()->MDIGetActive();
        auto* pTabs = dynamic_cast<ATabFrm*>(pFrame);
        return pTabs ? dynamic_cast<Dlg*>(pTabs->GetTabView(0)) : nullptr;
    }
    // The "Jobsource" page, shown once.
    AOracleJobView* SourcePage()
    {
        auto* pTabs = dynamic_cast<ATabFrm*>(pFrame);
        // The page is selected before its view is fetched, and a page that can't be selected gives
        // null.
        if (!pTabs || !pTabs->SelectTab(Dlg::kSourcePage))
            return nullptr;
        return dynamic_cast<AOracleJobView*>(pTabs->GetTabView(Dlg::kSourcePage));
    }
    // Has no null check: it may be called only after Form has found a tab frame.
    void SelectFormPage() { dynamic_cast<ATabFrm*>(pFrame)->SelectTab(0); }
    bool Bound() const
    {
        // A record line counts only if it starts with the call's name. The whole record since the
        // last ClearRecord is searched, so clear it before the step in question.
        for (const CString& line : standIn.Record())
            if (line.Find("OCIBindByPos") == 0)
                return true;
        return false;
    }

    ATreeElement* pSchemaNode = nullptr;
    ATreeElement* pJobs = nullptr;
};

Sql::Values values(const char* pszJob, const char* pszWhat, const char* pszDate, const char* pszTime,
                   const char* pszInterval, BOOL bParse)
{
    Sql::Values v;
    v.job = pszJob;
    v.what = pszWhat;
    v.date = pszDate;
    v.time = pszTime;
    v.interval = pszInterval;
    v.parse = bParse;
    return v;
}
} // namespace

TEST_F(AOracleJobDlgTest, TheJobBlocksComeOutByteForByte)
{
    // One call of a block builder with the exact text expected from it. bChange picks the builder,
    // and pszLineBreak is what it puts between the lines of the block.
    struct Case
    {
        const char* pszId;
        bool bChange;
        // The fixture also has a method called Sql, as AddJob uses it. A name in front of :: is
        // looked up among types and namespaces only, so this still means the alias.
        Sql::Values values;
        const char* pszLineBreak;
        const char* pszBlock;
    };
    // What the cases pin down: an empty number gives submit, a typed one isubmit. A dashed date is
    // read as MM-DD-YYYY, a dotted one as DD.MM.YYYY; an empty date gives SYSDATE and drops the
    // time, an empty interval gives the string 'NULL'. Blanks around number, date, time and
    // interval go. A line break in the job text becomes one blank, and every quote is doubled, so
    // it''s arrives as it''''s. Parse turns into FALSE as the last argument, No parse into TRUE.
    const Case cases[] = {
        {"submit, empty number, Parse, dashed date, two lines with quotes", false,
         values("", "dbms_output.put_line('a');\r\nlog_it('it''s');", "12-31-2004", "23:59:00",
                "TRUNC(SYSDATE+1)", TRUE),
         " ",
         "DECLARE    nJob BINARY_INTEGER;    sRet VARCHAR2(20) := ''; BEGIN    dbms_job.submit(nJob, "
         "'dbms_output.put_line(''a''); log_it(''it''''s'');', TO_DATE('12-31-2004 23:59:00', 'MM-DD-YYYY "
         "HH24:MI:SS'), 'TRUNC(SYSDATE+1)', FALSE);    sRet := TO_CHAR(nJob);    :1 := sRet;    COMMIT; "
         "END;"},
        {"isubmit, typed number, No parse, dotted date, template 3 with its blank", false,
         values(" 42 ", "purge;", " 31.12.2004 ", " 06:00:00 ", "SYSDATE+30/1440 ", FALSE), " ",
         "DECLARE    nJob BINARY_INTEGER;    sRet VARCHAR2(20) := ''; BEGIN    dbms_job.isubmit(42, "
         "'purge;', "
         "TO_DATE('31.12.2004 06:00:00', 'DD.MM.YYYY HH24:MI:SS'), 'SYSDATE+30/1440', TRUE);    sRet := "
         "TO_CHAR(nJob);    :1 := sRet;    COMMIT; END;"},
        {"submit formatted, empty date and interval, an apostrophe in the date", false,
         values("", "a;\nb;", "", "10:00:00", "", TRUE), "\n",
         "DECLARE\n   nJob BINARY_INTEGER;\n   sRet VARCHAR2(20) := '';\nBEGIN\n   dbms_job.submit(nJob, 'a; "
         "b;', "
         "SYSDATE, 'NULL', FALSE);\n   sRet := TO_CHAR(nJob);\n   :1 := sRet;\n   COMMIT;\nEND;"},
        {"the date's apostrophe doubled", false, values("", "x;", "1-2-2024'", "0:0:0", "SYSDATE+1", TRUE),
         " ",
         "DECLARE    nJob BINARY_INTEGER;    sRet VARCHAR2(20) := ''; BEGIN    dbms_job.submit(nJob, 'x;', "
         "TO_DATE('1-2-2024'' 0:0:0', 'MM-DD-YYYY HH24:MI:SS'), 'SYSDATE+1', FALSE);    sRet := "
         "TO_CHAR(nJob);  "
         "  :1 := sRet;    COMMIT; END;"},
        {"change", true,
         values("7", "p('x');", "3-15-2024", "6:0:0", "NEXT_DAY(TRUNC(SYSDATE), 'SUNDAY')", FALSE), " ",
         "BEGIN    dbms_job.change(7, 'p(''x'');', TO_DATE('3-15-2024 6:0:0', 'MM-DD-YYYY HH24:MI:SS'), "
         "'NEXT_DAY(TRUNC(SYSDATE), ''SUNDAY'')');    COMMIT; END;"},
        {"change formatted", true, values("7", "p;", "15.03.2024", "06:00:00", "", TRUE), "\r\n",
         "BEGIN\r\n   dbms_job.change(7, 'p;', TO_DATE('15.03.2024 06:00:00', 'DD.MM.YYYY HH24:MI:SS'), "
         "'NULL');\r\n   COMMIT;\r\nEND;"},
    };
    for (const Case& c : cases)
    {
        // The separator stands between lines that keep their own indent of three blanks: with " "
        // the text after DECLARE starts with four blanks, with "\n" on a new line with three.
        const CString block = c.bChange ? Sql::BuildChangeSQL(c.values, c.pszLineBreak)
                                        : Sql::BuildSubmitSQL(c.values, c.pszLineBreak);
        EXPECT_EQ(block, c.pszBlock) << c.pszId;
    }
    EXPECT_EQ(
        Sql::BuildSelectSQL("sys.user_jobs", "42"),
        "SELECT schema_user,        job,  \t    TO_CHAR(last_date, 'MM-DD-YYYY'),  \t    last_sec,  \t    "
        "TO_CHAR(this_date, 'MM-DD-YYYY'), \t    this_sec, \t    TO_CHAR(next_date, 'MM-DD-YYYY'), \t    "
        "next_sec, \t    total_time, \t    broken, \t    interval, \t    failures, \t    what FROM   "
        "sys.user_jobs WHERE  job = 42");
    // Anything but digits, the empty text and "-4" included, becomes NULL. A comparison with =
    // NULL is never true in SQL, so such a SELECT finds no row. The tail compared is 17 characters
    // long.
    for (const char* pszNoNumber : {"", "4 OR 1=1", "4;", "-4", "x"})
        EXPECT_TRUE(Sql::BuildSelectSQL("sys.dba_jobs", pszNoNumber).Right(17) == "WHERE  job = NULL")
            << pszNoNumber << ": " << Sql::BuildSelectSQL("sys.dba_jobs", pszNoNumber);
    EXPECT_EQ(Sql::JobTable(206), "sys.user_jobs");
    EXPECT_EQ(Sql::JobTable(205), "sys.user_jobs");
    EXPECT_EQ(Sql::JobTable(204), "sys.dba_jobs");
    EXPECT_EQ(Sql::JobTable(203), "sys.dba_jobs");
}

TEST_F(AOracleJobDlgTest, ANewJobIsSubmittedWithADateFromTheCalendarAndItsNumberIsSelected)
{
    // Added before the window opens, so that the job list has something to show.
    AddJob("3", "SCOTT", "old;", "SYSDATE+1");
    // Prepares the answer to the submit block, which starts with DECLARE: placeholder 1 returns
    // 77.
    Script("statement DECLARE*\nout 1 77\n");
    pJobs->OnNewObject();
    Dlg* pForm = Form();
    ASSERT_NE(pForm, nullptr) << FirstBox();
    EXPECT_FALSE(pForm->IsExistingObject());
    // The defaults: now as date and time, "Parse", the four templates, the schema's jobs.
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_DATE)), "3-14-2024");
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_PARSE)));
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_NO_PARSE)));
    EXPECT_EQ(Items(pForm->GetDlgItem(Dlg::IDC_TEMPLATES)),
              (std::vector<std::string>{"Every day", "Every Sunday", "Every day at 6am", "Every half hour"}));
    // One item, although AddJob put job 3 into both views.
    EXPECT_EQ(Items(pForm->GetDlgItem(Dlg::IDC_JOB)), (std::vector<std::string>{"3"}));
    EXPECT_TRUE(pForm->GetDlgItem(Dlg::IDC_JOB)->IsWindowEnabled());
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_BROKEN)->IsWindowEnabled());
    Choose(pForm, Dlg::IDC_TEMPLATES, "Every half hour");
    // The template's trailing blank stays in the field; it is gone in the block, where the
    // interval reads 'SYSDATE+30/1440'.
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_INTERVAL)), "SYSDATE+30/1440 ");

    // The calendar: three months from today's, the days within a week of today marked; a click on
    // the 15th of April picks it.
    std::string range;
    // Each flag starts as the opposite of what is expected and the range starts empty, so the
    // checks below fail if the lambda never reaches the calendar.
    BOOL bMarked7 = FALSE, bMarked21 = FALSE, bMarked22 = TRUE, bMarked6 = TRUE;
    // Set up before the click on the calendar button, because the dialog is worked from inside its
    // own modal loop. An ASSERT in the lambda leaves only the lambda, not the test.
    Drive(
        [&](CWnd* pWnd)
        {
            auto* pCalendar = dynamic_cast<ACalendarDlg*>(pWnd);
            if (pCalendar == nullptr)
                return;
            CMonthCalCtrl& months = pCalendar->GetCalendar();
            COleDateTime first, last;
            const int nMonths = months.GetMonthRange(first, last, GMR_VISIBLE);
            range = std::to_string(nMonths) + " " + first.Format("%Y-%m-%d").GetString() + " " +
                    last.Format("%Y-%m-%d").GetString();
            auto marked = [&](int nDay, BOOL& bMarked)
            {
                SYSTEMTIME day = {};
                day.wYear = 2024;
                day.wMonth = 3;
                day.wDay = static_cast<WORD>(nDay);
                EXPECT_TRUE(AfxTestMonthCalendarDay(&months, day, nullptr, &bMarked)) << nDay;
            };
            // Today is the 14th, so 14 - 7 = 7 and 14 + 7 = 21 are the last marked days on either
            // side; the 6th and 22nd lie just outside.
            marked(7, bMarked7);
            marked(21, bMarked21);
            marked(22, bMarked22);
            marked(6, bMarked6);
            SYSTEMTIME april15 = {};
            april15.wYear = 2024;
            april15.wMonth = 4;
            april15.wDay = 15;
            RECT cell = {};
            // Asks the control for the day's cell and clicks its middle, so the test needs no
            // fixed pixel positions.
            ASSERT_TRUE(AfxTestMonthCalendarDay(&months, april15, &cell, nullptr));
            AfxTestClick(&months, (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
        });
    Click(pForm, Dlg::IDC_CALENDAR);
    // The lambda refers to local variables of this test, so the hook must not outlive them.
    AfxSetModalLoopHook({});
    EXPECT_EQ(range, "3 2024-03-01 2024-05-31");
    EXPECT_TRUE(bMarked7);
    EXPECT_TRUE(bMarked21);
    EXPECT_FALSE(bMarked22);
    EXPECT_FALSE(bMarked6);
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_DATE)), "4-15-2024");
    pForm->GetDlgItem(Dlg::IDC_TIME)->SetWindowText("06:30:00");

    // The job text of two lines is typed on its page.
    AOracleJobView* pSource = SourcePage();
    ASSERT_NE(pSource, nullptr);
    pSource->ReplaceAllText("log_it('start');\nclean_up;");
    SelectFormPage();
    // The Show DDL page writes one blank for each pair.
    EXPECT_EQ(ShowDDL(2), (std::vector<std::string>{
                              "DECLARE", "  nJob BINARY_INTEGER;", "  sRet VARCHAR2(20) := '';", "BEGIN",
                              "  dbms_job.submit(nJob, 'log_it(''start''); clean_up;', "
                              "TO_DATE('4-15-2024 06:30:00', 'MM-DD-YYYY HH24:MI:SS'), "
                              "'SYSDATE+30/1440', FALSE);",
                              "  sRet := TO_CHAR(nJob);", "  :1 := sRet;", "  COMMIT;", "END;"}));

    // The server numbers the job 77: it is selected and the form loads it from the schema's view.
    AddJob("77", "SCOTT", "log_it('start'); clean_up;", "SYSDATE+30/1440");
    // Cleared after the row for job 77 is added, so that the first statement recorded is the
    // submit block of Save.
    standIn.ClearRecord();
    Save();
    const std::vector<std::string> all = AllStatements();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all[0],
              "DECLARE    nJob BINARY_INTEGER;    sRet VARCHAR2(20) := ''; BEGIN    dbms_job.submit(nJob, "
              "'log_it(''start''); clean_up;', TO_DATE('4-15-2024 06:30:00', 'MM-DD-YYYY HH24:MI:SS'), "
              "'SYSDATE+30/1440', FALSE);    sRet := TO_CHAR(nJob);    :1 := sRet;    COMMIT; END;");
    EXPECT_TRUE(Bound());
    EXPECT_TRUE(Received("FROM   sys.user_jobs WHERE  job = 77")) << "the reload's SELECT";
    EXPECT_EQ(OutputLines().back(), "Job 77 has been created.");
    EXPECT_EQ(pForm->GetNewJobNumber(), "77");
    EXPECT_TRUE(pForm->IsExistingObject());
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_JOB)), "77");
    EXPECT_EQ(*pForm->GetSchemaName(), "SCOTT") << "the owner from the row";
    // Once the job exists its number is fixed. The parse choice is locked too, as the change block
    // has no argument for it, while the interval can still be edited.
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_JOB)->IsWindowEnabled());
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_PARSE)->IsWindowEnabled());
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_NO_PARSE)->IsWindowEnabled());
    EXPECT_TRUE(pForm->GetDlgItem(Dlg::IDC_INTERVAL)->IsWindowEnabled());
    // This is the row's next_date, not the 4-15-2024 picked before. TO_CHAR writes the month with
    // a leading zero, which the form's own dates lack.
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_DATE)), "03-15-2024");
    // The row's text, with a blank where the typed text had a line break.
    EXPECT_EQ(pForm->GetJobText(), "log_it('start'); clean_up;");
}

TEST_F(AOracleJobDlgTest, AUsersJobIsReadFromItsViewAndChangedWithItsOwnText)
{
    AddJob("4", "SCOTT", "purge_log;", "SYSDATE+1");
    AddJob("5", "SCOTT", "other;", "SYSDATE+7");
    const CString owner = "SCOTT", number = "4";
    auto* pJob = Insert(new ATreeOracleUserJob(&owner, &number), pJobs);
    ASSERT_NE(pJob, nullptr);
    // From here the record holds only what opening the window sends, which gives the two checks on
    // the view names their meaning.
    standIn.ClearRecord();
    pJob->OnAlterObject();
    Dlg* pForm = Form();
    ASSERT_NE(pForm, nullptr) << FirstBox();
    EXPECT_TRUE(Received("FROM   sys.user_jobs WHERE  job = 4"));
    EXPECT_FALSE(Received("sys.dba_jobs"));
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_LAST_DATE)), "03-01-2024");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_TIME)), "06:00:00");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_BROKEN)), "N");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_TOTAL_TIME)), "12");
    EXPECT_EQ(pForm->GetJobText(), "purge_log;");
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_PARSE)->IsWindowEnabled());
    EXPECT_EQ(Items(pForm->GetDlgItem(Dlg::IDC_TEMPLATES)).size(), 4u) << "once for the form's life";

    // The page's text, not the form's: also after a reload.
    AOracleJobView* pSource = SourcePage();
    ASSERT_NE(pSource, nullptr);
    pSource->ReplaceAllText("purge_log(7);");
    SelectFormPage();
    // Choosing the job again reloads the form. A second filling of the templates would give 8
    // items, and the row's "purge_log;" must not replace the text typed on the page.
    Choose(pForm, Dlg::IDC_JOB, "4");
    EXPECT_EQ(Items(pForm->GetDlgItem(Dlg::IDC_TEMPLATES)).size(), 4u);
    EXPECT_EQ(pSource->GetSourceText(), "purge_log(7);");
    // Set after the reload, so that the load can't overwrite it. The block then mixes three
    // sources: the page's text, the row's date and time, and this interval.
    pForm->GetDlgItem(Dlg::IDC_INTERVAL)->SetWindowText("SYSDATE+2");
    standIn.ClearRecord();
    Save();
    ASSERT_FALSE(Statements().empty());
    EXPECT_EQ(Statements()[0], "BEGIN    dbms_job.change(4, 'purge_log(7);', TO_DATE('03-15-2024 06:00:00', "
                               "'MM-DD-YYYY HH24:MI:SS'), 'SYSDATE+2');    COMMIT; END;");
    EXPECT_FALSE(Bound()) << "the change block has no placeholder";
    EXPECT_EQ(OutputLines().back(), "Job 4 has been altered.");

    // The server refuses: its text on the output bar, the result line, no commit.
    Script("statement BEGIN*\nerror 23421 ORA-23421: job number 4 is not a job in the job queue\n");
    // The scripted error is tied to statements that start with BEGIN, as the change block does;
    // submit blocks start with DECLARE.
    standIn.ClearRecord();
    Save();
    const std::vector<std::string> lines = OutputLines();
    // Needed before the index below: with fewer than two lines, size() - 2 would wrap around to a
    // huge number.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[lines.size() - 2].find("ORA-23421"), std::string::npos) << lines[lines.size() - 2];
    EXPECT_EQ(lines.back(), "Job 4 has not been altered.");
}

TEST_F(AOracleJobDlgTest, AJobNumberThatIsNotDigitsIsRefusedBeforeAnythingRuns)
{
    pJobs->OnNewObject();
    Dlg* pForm = Form();
    ASSERT_NE(pForm, nullptr) << FirstBox();
    // The number goes into the block as bare text without quotes, so this input would end the
    // argument list early and add a statement of its own. That is why only digits are let through.
    pForm->GetDlgItem(Dlg::IDC_JOB)->SetWindowText("4, 'x', SYSDATE, NULL); drop_all; --");
    boxes.clear();
    standIn.ClearRecord();
    Save();
    EXPECT_EQ(boxes, (std::vector<std::string>{"The job number must consist of digits only."}));
    // Other statements may be recorded here, so each one is searched for the package name instead
    // of expecting an empty list.
    for (const std::string& statement : AllStatements())
        EXPECT_EQ(statement.find("dbms_job"), std::string::npos) << "nothing of the job runs: " << statement;
    // The form stays in its state for a new job, which the next part relies on: its Save has to
    // create, not change.
    EXPECT_FALSE(pForm->IsExistingObject());

    // A typed number gives isubmit; the block's NULL number leaves the form on the typed one.
    pForm->GetDlgItem(Dlg::IDC_JOB)->SetWindowText("42");
    Click(pForm, Dlg::IDC_NO_PARSE);
    standIn.ClearRecord();
    Save();
    ASSERT_FALSE(Statements().empty());
    EXPECT_NE(Statements()[0].find("dbms_job.isubmit(42, "), std::string::npos) << Statements()[0];
    EXPECT_NE(Statements()[0].find(", TRUE);"), std::string::npos) << "No parse";
    // No row was added for job 42, so only the text of the reload's SELECT is checked, not the
    // fields.
    EXPECT_TRUE(Received("FROM   sys.user_jobs WHERE  job = 42"));
    EXPECT_EQ(OutputLines().back(), "Job 42 has been created.");
}
