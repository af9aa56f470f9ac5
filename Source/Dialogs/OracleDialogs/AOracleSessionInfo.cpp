// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle server monitoring: AOracleSessionInfo — the pages of the "Session Info" sheet, their
// statements and the sheet itself (see AOracleSessionInfo.h).
#include "Dialogs/OracleDialogs/AOracleSessionInfo.h"

#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/Controls/CLBTabDemoPropSheet.h"
#include "Dialogs/OracleDialogs/AOracleStatisticsChooserDlg.h"

#include "core/StringTable.h"
#include "ui/CWinApp.h"
#include "ui/MessageBox.h"
#include "ui/WindowMessageMacros.h"

namespace
{
// Shows one database session on a sheet of three pages that share this class. ShowSessionSheet
// gives the pages their session, tests access through the first one and only then runs the sheet.
// When a page starts, OnInitDialog attaches the controls of its template and calls the matching
// fill, which takes its statement from a static builder and runs it through AStatementRunner. The
// cursor page needs two steps, first the hash values and then the SQL text for them. Property rows
// belong to the page's arrays, and the lists are handed the pointers.
constexpr UINT kNoAccess = 32902; // "Information of session not accessable. ..."
constexpr UINT kInformationTitle = 5005;

// The general page's columns, in the order of its statement and its rows, with their labels.
struct GeneralColumn
{
    const char* pszColumn;
    const char* pszLabel;
};
// The order matters twice: GeneralStatement selects the columns in this order and FillGeneralInfo
// labels the result by index. The array has a fixed size, so with fewer entries than kGeneralRows
// the rest would hold null names.
const GeneralColumn kGeneralColumns[AOracleSessionInfo::kGeneralRows] = {
    {"saddr", "SADDR"},
    {"sid", "SID"},
    {"serial#", "SERIAL#"},
    {"audsid", "AUDSID"},
    {"paddr", "PADDR"},
    {"user#", "USER#"},
    {"username", "USERNAME"},
    {"command", "COMMAND"},
    {"ownerid", "OWNERID"},
    {"taddr", "TADDR"},
    {"lockwait", "LOCKWAIT"},
    {"status", "STATUS"},
    {"server", "SERVER"},
    {"schema#", "SCHEMA#"},
    {"schemaname", "SCHEMANAME"},
    {"osuser", "OSUSER"},
    {"process", "PROCESS"},
    {"machine", "MACHINE"},
    {"terminal", "TERMINAL"},
    {"program", "PROGRAM"},
    {"type", "TYPE"},
    {"sql_address", "SQL_ADDRESS"},
    {"sql_hash_value", "SQL_HASH_VALUE"},
    {"prev_sql_addr", "PREV_SQL_ADDR"},
    {"prev_hash_value", "PREV_HASH_VALUE"},
    {"module", "MODULE"},
    {"module_hash", "MODULE_HASH"},
    {"action", "ACTION"},
    {"action_hash", "ACTION_HASH"},
    {"client_info", "CLIENT_INFO"},
    {"fixed_table_sequence", "FIXED_TABLE_SEQUENCE"},
    {"row_wait_obj#", "ROW_WAIT_OBJ#"},
    {"row_wait_file#", "ROW_WAIT_FILE#"},
    {"row_wait_block#", "ROW_WAIT_BLOCK#"},
    {"row_wait_row#", "ROW_WAIT_ROW#"},
    {"logon_time", "LOGON_TIME"},
    {"last_call_et", "LAST_CALL_ET"},
    {"pdml_enabled", "PDML_ENABLED"},
    {"failover_type", "FAILOVER_TYPE"},
    {"failover_method", "FAILOVER_METHOD"},
    {"failed_over", "FAILED_OVER"},
    {"resource_consumer_group", "RESOURCE_CONSUMER_GROUP"},
    {"pdml_status", "PDBM_STATUS"}, // so labelled since the first version; the column is pdml_status
    {"pddl_status", "PDDL_STATUS"},
};

// The statistic categories in the combo's order, with the class number each puts into the
// statement (256 stands for any class).
struct Category
{
    const char* pszName;
    int nClass;
};
// The names are also the texts the statement compares with, so they must match the names in the
// DECODE lists of kStatistics exactly; "All" is tested there as a special word.
const Category kCategories[] = {
    {"User", 1},
    {"Redo", 2},
    {"Enqueue", 4},
    {"Cache", 8},
    {"Operating System", 16},
    {"Parallel Server", 32},
    {"SQL", 64},
    {"Other", 256},
    {"All", 256},
};

const char* const kCurrentCursor = "Current Cursor";
const char* const kAllOpenCursors = "All Open Cursors";

// Two conditions work together. For "Redo" the first keeps class 2 and the second agrees. For
// "Other" and "All" the number 256 turns the first into class = class, and the second decides:
// "All" compares the class name with itself and keeps all rows, "Other" keeps classes without a
// name of their own. A combined class such as 40 (8 + 32) equals no listed number, so it appears
// under "Other" and "All", not under "Cache".
const char* const kStatistics =
    "SELECT /*+ index(s) */        g.name,        s.value FROM   sys.v_$sesstat s, sys.v_$statname g WHERE  "
    "s.sid = %s and s.statistic# = g.statistic# AND    class = DECODE(%s, 256, class, %s) AND DECODE(class, "
    "1, 'User', \t               2, 'Redo', \t\t\t\t   4, 'Enqueue', \t\t\t\t   8, 'Cache', \t\t\t\t  16, "
    "'Operating System', \t\t\t\t  32, 'Parallel Server', \t\t\t\t  64, 'SQL', \t\t\t\t  'Other') = "
    "DECODE('%s', 'All', DECODE(class, 1, 'User', \t\t\t\t\t\t\t\t\t\t\t\t\t\t\t 2, 'Redo', "
    "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t 4, 'Enqueue', \t\t\t\t\t\t\t\t\t\t\t\t\t\t\t 8, 'Cache', "
    "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t16, 'Operating System', \t\t\t\t\t\t\t\t\t\t\t\t\t\t\t32, 'Parallel "
    "Server', \t                                                        64, 'SQL', 'Other'), "
    "\t\t\t\t\t\t\t\t  '%s') ORDER BY s.statistic#";

// A value read from the server that may enter a statement: digits only.
BOOL isWholeNumber(const CString& text)
{
    // The length limit of 20 leaves room for the largest unsigned 64-bit number,
    // 18446744073709551615. An empty text is refused here because the loop below would accept it.
    if (text.IsEmpty() || text.GetLength() > 20)
        return FALSE;
    // A sign, a decimal point or a blank inside the text also fails, so "-5" and "1 2" are
    // refused.
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return FALSE;
    return TRUE;
}
} // namespace

// The macro creates objects through the constructor without arguments, so that constructor has to
// exist; it yields the general page.
IMPLEMENT_DYNCREATE(AOracleSessionInfo, CPropertyPage)

BEGIN_MESSAGE_MAP(AOracleSessionInfo, CPropertyPage)
ON_CBN_SELCHANGE(AOracleSessionInfo::IDC_CATEGORY, OnCategoryChanged)
ON_CBN_SELCHANGE(AOracleSessionInfo::IDC_CURSOR_KIND, OnCursorKindChanged)
ON_BN_CLICKED(AOracleSessionInfo::IDC_CUSTOM, OnCustomStatistics)
ON_BN_CLICKED(AOracleSessionInfo::IDC_SHOW_SQL, OnShowSql)
END_MESSAGE_MAP()

// ---- Without a window --------------------------------------------------------------------------

const char* AOracleSessionInfo::GeneralLabel(int nRow)
{
    // An index out of range gives an empty text instead of null, so the result can be used as a
    // string without a test.
    return nRow >= 0 && nRow < kGeneralRows ? kGeneralColumns[nRow].pszLabel : "";
}

int AOracleSessionInfo::ClassNumberOf(const CString& category)
{
    // The match is exact, including upper and lower case: "Redo" gives 2, "redo" gives -1.
    for (const Category& row : kCategories)
        if (category == row.pszName)
            return row.nClass;
    return -1;
}

CString AOracleSessionInfo::GeneralStatement(const CString& sid)
{
    CString statement = "SELECT saddr, \t\tsid, \t\tserial#,";
    // The first three columns are already in the opening text, so the loop starts at index 3,
    // audsid. Each column is followed by a comma except the last, index 43, which is followed by
    // the FROM and WHERE parts; the session id then completes the condition. A new column in the
    // table enters the statement by itself, but only from index 3 on.
    for (int i = 3; i < kGeneralRows; ++i)
    {
        statement += "        ";
        statement += kGeneralColumns[i].pszColumn;
        statement += i + 1 < kGeneralRows ? "," : " FROM   sys.v_$session WHERE  sid = ";
    }
    return statement + sid;
}

CString AOracleSessionInfo::StatisticsStatement(const CString& sid, const CString& category)
{
    const int nClass = ClassNumberOf(category);
    // An unknown category gives an empty statement, which FillStatistics takes as nothing to run.
    if (nClass < 0)
        return CString();
    CString classText, statement;
    classText.Format("%i", nClass);
    // The five arguments must follow the order of the "%s" marks in kStatistics: the session id,
    // the class number twice, the category name twice. For session 12 and "Redo" they are 12, 2,
    // 2, Redo, Redo.
    statement.Format(kStatistics, sid.GetString(), classText.GetString(), classText.GetString(),
                     category.GetString(), category.GetString());
    return statement;
}

CString AOracleSessionInfo::CurrentCursorStatement(const CString& sid)
{
    return "SELECT sql_hash_value FROM   sys.v_$session WHERE  sid = " + sid;
}

CString AOracleSessionInfo::OpenCursorsStatement(const CString& sid)
{
    return "SELECT hash_value FROM   sys.v_$open_cursor WHERE  sid = " + sid;
}

CString AOracleSessionInfo::SqlAreaStatement(const CString& hashValue)
{
    CString value = hashValue;
    // Blanks around the number are dropped before the test, so " 123 " is accepted as 123, while
    // "12a" gives an empty statement.
    value.Trim();
    if (!isWholeNumber(value))
        return CString();
    return "SELECT sql_text FROM   sys.gv_$sqlarea WHERE  hash_value = " + value;
}

// ---- The sheet ---------------------------------------------------------------------------------

void AOracleSessionInfo::ShowSessionSheet(int nSid, AConnection* pConnection)
{
    CLBTabDemoPropSheet sheet("Session Info", nullptr, 0);
    AOracleSessionInfo general(kGeneralPage, 0), statistics(kStatisticsPage, 0), cursors(kCursorPage, 0);
    // The session has to be set before the access test below, which runs on the connection stored
    // in the general page.
    for (AOracleSessionInfo* pPage : {&general, &statistics, &cursors})
        pPage->SetSession(nSid, pConnection);
    if (!general.CanReadSessionView())
    {
        // The arrow is set before the message box appears, so that a wait cursor set earlier does
        // not stay while the user reads it.
        AUtil().SetCursor(IDC_ARROW);
        CWnd* pMain = AfxGetMainWnd();
        ::MessageBox(pMain ? pMain->GetSafeHwnd() : nullptr, AfxLoadText(kNoAccess),
                     AfxLoadText(kInformationTitle), MB_OK | MB_ICONERROR);
        return;
    }
    // The pages are local objects that the sheet refers to; they stay alive because DoModal
    // returns before this function ends. The order of adding is the order of the tabs.
    for (AOracleSessionInfo* pPage : {&general, &statistics, &cursors})
        sheet.AddPage(pPage);
    sheet.EnableStackedTabs(FALSE);
    sheet.DoModal();
}

// ---- The page ----------------------------------------------------------------------------------

AOracleSessionInfo::AOracleSessionInfo() : AOracleSessionInfo(kGeneralPage, 0) {}

// The template id is kept because OnInitDialog later chooses the controls and the fill by it.
AOracleSessionInfo::AOracleSessionInfo(UINT nTemplate, UINT nCaption)
    : CPropertyPage(nTemplate, nCaption), m_nTemplate(nTemplate)
{
}

AOracleSessionInfo::~AOracleSessionInfo()
{
    // Slots that were never filled are null, and deleting null does nothing, so each page can run
    // both loops whatever it showed.
    for (PropertyItem*& pRow : m_generalRows)
    {
        delete pRow;
        pRow = nullptr;
    }
    for (PropertyItem*& pRow : m_statisticRows)
    {
        delete pRow;
        pRow = nullptr;
    }
}

void AOracleSessionInfo::SetSession(int nSid, AConnection* pConnection)
{
    // The id is stored as text because the statement builders append it directly. The connection
    // is only borrowed and must outlive the page.
    m_sid.Format("%i", nSid);
    m_pConnection = pConnection;
}

BOOL AOracleSessionInfo::CanReadSessionView()
{
    AStatementRunner runner(m_pConnection, "SELECT 1 FROM   sys.v_$session WHERE  ROWNUM < 2", 0);
    std::vector<CString> names;
    // Only the outcome counts; the column names are thrown away. Any result other than kDone is
    // treated as no access, whatever the cause.
    return runner.Describe(names) == AStatementRunner::kDone;
}

PropertyItem* AOracleSessionInfo::GetGeneralRow(int nRow) const
{
    return nRow >= 0 && nRow < kGeneralRows ? m_generalRows[static_cast<size_t>(nRow)] : nullptr;
}

PropertyItem* AOracleSessionInfo::GetStatisticRow(int nRow) const
{
    return nRow >= 0 && nRow < kMaxStatisticRows ? m_statisticRows[static_cast<size_t>(nRow)] : nullptr;
}

int AOracleSessionInfo::GetStatisticRowCount() const
{
    int nCount = 0;
    // Counts up to the first null slot, which works because FillStatistics clears the array and
    // then fills it from 0 without gaps. With three rows, slot 3 is null and the count is 3; a
    // full array ends at the limit.
    while (nCount < kMaxStatisticRows && m_statisticRows[static_cast<size_t>(nCount)] != nullptr)
        ++nCount;
    return nCount;
}

BOOL AOracleSessionInfo::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // Each template has its own controls, so only those of the current page are attached.
    // Attaching comes before the fill, because the fills add rows only to a list that already has
    // a window.
    switch (m_nTemplate)
    {
    case kGeneralPage:
        m_generalList.SubclassDlgItem(IDC_GENERAL_LIST, this);
        m_generalList.SetOwner(this, IDC_GENERAL_LIST);
        FillGeneralInfo();
        break;
    case kStatisticsPage:
        m_categoryCombo.SubclassDlgItem(IDC_CATEGORY, this);
        m_statisticsList.SubclassDlgItem(IDC_STATISTICS_LIST, this);
        m_statisticsList.SetOwner(this, IDC_STATISTICS_LIST);
        InitStatistics();
        break;
    case kCursorPage:
        m_cursorKindCombo.SubclassDlgItem(IDC_CURSOR_KIND, this);
        m_cursorList.SubclassDlgItem(IDC_CURSOR_LIST, this);
        InitCursors();
        break;
    default:
        break;
    }
    return TRUE;
}

void AOracleSessionInfo::DoDataExchange(CDataExchange* pDX)
{
    // No controls are exchanged here; they are attached by SubclassDlgItem in OnInitDialog.
    CPropertyPage::DoDataExchange(pDX);
}

void AOracleSessionInfo::FillGeneralInfo()
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    AStatementRunner runner(m_pConnection, GeneralStatement(m_sid), kGeneralRows);
    AStatementRunner::Row row;
    // A session that has ended leaves the page empty.
    if (runner.ReadFirstRow(row) == AStatementRunner::kDone && static_cast<int>(row.size()) >= kGeneralRows)
        for (int i = 0; i < kGeneralRows; ++i)
        {
            // Label and value share the index, since the statement selects the columns in table
            // order. The size test above guarantees that index i exists in the row.
            auto* pItem = new PropertyItem(kGeneralColumns[i].pszLabel, row[static_cast<size_t>(i)],
                                           PropertyItem::kReadOnly, "");
            delete m_generalRows[static_cast<size_t>(i)];
            m_generalRows[static_cast<size_t>(i)] = pItem;
            if (m_generalList.GetSafeHwnd())
                m_generalList.AddItem(pItem);
        }
    util.SetCursor(IDC_ARROW);
}

void AOracleSessionInfo::InitStatistics()
{
    for (const Category& row : kCategories)
        m_categoryCombo.AddString(row.pszName);
    // Setting the selection of a combo box from code sends no CBN_SELCHANGE, so the first fill is
    // called directly, with the category that is then selected.
    FillStatistics(kCategories[0].pszName);
    m_categoryCombo.SetCurSel(0);
}

void AOracleSessionInfo::clearStatistics()
{
    // The list only points at the records: it is emptied before they go.
    if (m_statisticsList.GetSafeHwnd())
        m_statisticsList.ResetContent();
    for (PropertyItem*& pRow : m_statisticRows)
    {
        delete pRow;
        pRow = nullptr;
    }
}

void AOracleSessionInfo::FillStatistics(const CString& category)
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    // The old rows go before the query runs, so a failed query leaves an empty list instead of the
    // rows of the previous category.
    clearStatistics();
    const CString statement = StatisticsStatement(m_sid, category);
    if (!statement.IsEmpty())
    {
        AStatementRunner runner(m_pConnection, statement, 2);
        // The counter lives outside the callback because rows arrive in blocks and numbering
        // continues across them.
        int nRows = 0;
        runner.Run(
            [&](const AStatementRunner::Block& rows)
            {
                for (const AStatementRunner::Row& row : rows)
                {
                    // Protects the array when the limit falls inside a block: with 999 rows stored
                    // and a block of five, one more is taken and the next ends the run. The return
                    // after the loop covers a limit reached exactly at the end of a block.
                    if (nRows >= kMaxStatisticRows)
                        return false;
                    auto* pItem = new PropertyItem(row[0], row[1], PropertyItem::kReadOnly, "");
                    m_statisticRows[static_cast<size_t>(nRows++)] = pItem;
                    if (m_statisticsList.GetSafeHwnd())
                        m_statisticsList.AddItem(pItem);
                }
                return nRows < kMaxStatisticRows;
            });
    }
    util.SetCursor(IDC_ARROW);
}

void AOracleSessionInfo::InitCursors()
{
    m_cursorKindCombo.AddString(kCurrentCursor);
    m_cursorKindCombo.AddString(kAllOpenCursors);
    FillCursors(kCurrentCursor);
    m_cursorKindCombo.SetCurSel(0);
}

BOOL AOracleSessionInfo::appendSqlText(const CString& hashValue)
{
    const CString statement = SqlAreaStatement(hashValue);
    if (statement.IsEmpty())
        return FALSE;
    AStatementRunner runner(m_pConnection, statement, 1);
    AStatementRunner::Row row;
    if (runner.ReadFirstRow(row) != AStatementRunner::kDone || row.empty())
        return FALSE;
    // Position -1 appends at the end, so the texts keep the order in which their hash values came.
    if (m_cursorList.GetSafeHwnd())
        m_cursorList.InsertString(-1, row[0]);
    return TRUE;
}

void AOracleSessionInfo::FillCursors(const CString& kind)
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    // The list is emptied first for either kind, so a query that yields nothing leaves it empty.
    if (m_cursorList.GetSafeHwnd())
        m_cursorList.ResetContent();
    if (kind == kCurrentCursor)
    {
        AStatementRunner runner(m_pConnection, CurrentCursorStatement(m_sid), 1);
        AStatementRunner::Row row;
        if (runner.ReadFirstRow(row) == AStatementRunner::kDone && !row.empty())
            appendSqlText(row[0]);
    }
    else if (kind == kAllOpenCursors)
    {
        // The hash values are collected first and looked up after Run has returned, so no second
        // statement is started from inside the callback. If Run does not end with kDone, none of
        // the collected values is looked up.
        std::vector<CString> hashValues;
        AStatementRunner runner(m_pConnection, OpenCursorsStatement(m_sid), 1);
        if (runner.Run(
                [&](const AStatementRunner::Block& rows)
                {
                    for (const AStatementRunner::Row& row : rows)
                        hashValues.push_back(row[0]);
                    return true;
                }) == AStatementRunner::kDone)
            for (const CString& hashValue : hashValues)
                if (!appendSqlText(hashValue))
                    break;
    }
    util.SetCursor(IDC_ARROW);
}

void AOracleSessionInfo::OnCategoryChanged()
{
    const int nSel = m_categoryCombo.GetCurSel();
    // A negative index means that nothing is selected; the current rows then stay.
    if (nSel < 0)
        return;
    CString category;
    m_categoryCombo.GetItemText(nSel, category);
    FillStatistics(category);
}

void AOracleSessionInfo::OnCursorKindChanged()
{
    const int nSel = m_cursorKindCombo.GetCurSel();
    if (nSel < 0)
        return;
    CString kind;
    m_cursorKindCombo.GetItemText(nSel, kind);
    // The entry's text is passed on, not its index, so it must equal one of the two constants
    // added by InitCursors; another text would just empty the list.
    FillCursors(kind);
}

void AOracleSessionInfo::OnCustomStatistics()
{
    AOracleStatisticsChooserDlg dialog(nullptr);
    dialog.SetSession(m_sid, m_pConnection);
    dialog.DoModal();
}

void AOracleSessionInfo::OnShowSql()
{
    // Waits for the statement display of dialog 8613.
}
