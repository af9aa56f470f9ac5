// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleSourceHelp, the source help popup (see AOracleSourceHelp.h).
#include "Dialogs/OracleDialogs/AOracleSourceHelp.h"

#include "Services/AMainFrameServices.h"
#include "Connection/AConnection.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Editor/CCrystalTextView.h"
#include "Forms/CUIThreadShowHelper.h"

#include "ui/DialogDataExchange.h"
#include "ui/UiThreadCalls.h"

#include <memory>

namespace
{
// Turns a name from an Oracle editor into a list of columns or package members to pick from.
// OracleDescribeDialog does the slow part first: Prepare calls ResolveKind and ReadEntries, which
// need no window, and keeps the results in its fields. DoModal then builds an AOracleSourceHelp on
// the user-interface thread and passes them in through TakeEntries, so OnInitDialog runs no query.
// Without that wrapper the dialog needs ResolveObjectKind before it opens, because OnInitDialog
// reads the entries by the stored kind.
constexpr const char* kObjectTypeQuery =
    "SELECT object_type FROM   sys.all_objects WHERE  object_name = '%s'";
constexpr const char* kColumnQuery =
    "SELECT column_name FROM   sys.all_tab_columns WHERE  table_name = '%s' ORDER BY column_name";
// Keeps one argument row per overload. A function's return value has position 0 and sequence 1, so
// that row stays, while its first parameter (position 1, sequence 2) drops out. A procedure is
// kept by its first parameter (1, 1), or by the (1, 0) row that stands for an empty parameter
// list.
constexpr const char* kMemberQuery =
    "SELECT object_name,        position,        overload  FROM   all_arguments a WHERE  a.package_name = "
    "'%s' "
    "AND    ((a.position = 0 AND a.sequence = 1) OR        (a.position = 1 AND a.sequence IN (0, 1)))";

// The format must hold exactly one %s, already between single quotes, since only the text of the
// literal is put in here.
CString withName(const char* pszFormat, const CString& name)
{
    CString sql;
    sql.Format(pszFormat, AOracleUtil::QuoteLiteral(name).GetString());
    return sql;
}

// The object type of the first row for the name; FALSE when the query failed.
BOOL objectType(AConnection* pConnection, const CString& name, CString& type)
{
    AStatementRunner runner(pConnection, withName(kObjectTypeQuery, name), 1);
    AStatementRunner::Row row;
    if (runner.ReadFirstRow(row) != AStatementRunner::kDone)
        return FALSE;
    // No row is not a failure: the type comes back empty with TRUE, and ResolveKind goes on to try
    // the name as an alias.
    type = row.empty() ? CString() : row[0];
    type.TrimRight();
    return TRUE;
}

// The popup as the describe worker runs it: the name resolved and the entries read on the
// worker's connection, the window made, run and destroyed on the user-interface thread.
class OracleDescribeDialog : public CUIThreadShowHelper::DescribeDialog
{
public:
    OracleDescribeDialog(AConnection* pConnection, const CString& schema, const CString& object, int x, int y,
                         CWnd* pEditor)
        : m_pConnection(pConnection), m_strFirst(schema), m_strSecond(object), m_x(x), m_y(y),
          m_pView(dynamic_cast<CCrystalTextView*>(pEditor))
    {
        m_strFirst.MakeUpper();
        m_strSecond.MakeUpper();
    }
    void SetStatement(const CString& statement) override { m_strStatement = statement; }
    // Ignores its arguments and works with the names given to the constructor. Only an unresolved
    // name stops the popup; a failed read still returns TRUE, and m_bRead carries the failure to
    // the dialog.
    BOOL Prepare(const CString&, const CString&) override
    {
        m_nKind = AOracleSourceHelp::ResolveKind(m_pConnection, m_strStatement, m_strFirst, m_strSecond);
        if (m_nKind == AOracleSourceHelp::kNoKind)
            return FALSE;
        // Chosen after ResolveKind, which may have replaced an alias in either string by its table
        // name.
        const CString& name = m_strSecond.IsEmpty() ? m_strFirst : m_strSecond;
        m_bRead = AOracleSourceHelp::ReadEntries(m_pConnection, m_nKind, name, m_entries);
        return TRUE;
    }
    INT_PTR DoModal() override
    {
        INT_PTR nResult = IDCANCEL;
        // The lambda writes to locals and fields by reference, and nResult is returned straight
        // afterwards, so this relies on the call coming back only when the popup has closed.
        AfxRunOnUiThread(
            [&]
            {
                AOracleSourceHelp dialog(m_pConnection, &m_strFirst, &m_strSecond, m_x, m_y, m_pView);
                dialog.SetStatement(m_strStatement);
                dialog.TakeEntries(m_nKind, m_entries, m_bRead);
                nResult = dialog.DoModal();
                // Copied after Cancel too; the returned result tells whether the text counts.
                m_strChosen = dialog.GetChosenText();
            });
        return nResult;
    }
    CString GetChosenText() const override { return m_strChosen; }

private:
    AConnection* m_pConnection;
    CString m_strFirst, m_strSecond, m_strStatement, m_strChosen;
    int m_x, m_y;
    CCrystalTextView* m_pView;
    int m_nKind = AOracleSourceHelp::kNoKind;
    std::vector<AOracleSourceHelp::Entry> m_entries;
    BOOL m_bRead = FALSE;
};
} // namespace

BEGIN_MESSAGE_MAP(AOracleSourceHelp, ADialog)
ON_LBN_SELCHANGE(AOracleSourceHelp::IDC_LIST, OnSelectionChanged)
ON_LBN_DBLCLK(AOracleSourceHelp::IDC_LIST, OnDoubleClick)
END_MESSAGE_MAP()

AOracleSourceHelp::AOracleSourceHelp(AConnection* pConnection, CString* pFirstName, CString* pSecondName,
                                     int x, int y, CCrystalTextView* pView)
    : ADialog(IDD, pView), m_pConnection(pConnection), m_x(x), m_y(y), m_pView(pView)
{
    if (pFirstName)
        m_strFirstName = *pFirstName;
    if (pSecondName)
        m_strSecondName = *pSecondName;
    m_strFirstName.MakeUpper();
    m_strSecondName.MakeUpper();
    m_memberNames.RemoveAll();
}

AOracleSourceHelp::~AOracleSourceHelp() = default;

void AOracleSourceHelp::InstallDescribeDialog()
{
    // Each call of the factory makes a new heap object and keeps no pointer to it, so deleting it
    // falls to the caller.
    CUIThreadShowHelper::SetDescribeDialogFactory(
        DBKIND_ORACLE,
        [](AConnection* pConnection, const CString& schema, const CString& object, int x, int y,
           CWnd* pEditor) -> CUIThreadShowHelper::DescribeDialog*
        { return new OracleDescribeDialog(pConnection, schema, object, x, y, pEditor); });
}

// A null argument stands for the dialog's own name. The statement is fetched from the view at most
// once, because SetStatement also sets the flag tested here.
int AOracleSourceHelp::ResolveObjectKind(CString* pFirstName, CString* pSecondName)
{
    CString& first = pFirstName ? *pFirstName : m_strFirstName;
    CString& second = pSecondName ? *pSecondName : m_strSecondName;
    if (!m_bHasStatement)
        SetStatement(CUIThreadShowHelper::ReadStatement(m_pView));
    m_nKind = ResolveKind(m_pConnection, m_strStatement, first, second);
    return m_nKind;
}

int AOracleSourceHelp::ResolveKind(AConnection* pConnection, const CString& statement, CString& firstName,
                                   CString& secondName)
{
    if (pConnection == nullptr)
        return kNoKind;
    // A reference, so that the alias branch below can overwrite the caller's string.
    CString& name = secondName.IsEmpty() ? firstName : secondName;
    CString type;
    if (!objectType(pConnection, name, type))
        return kNoKind;
    if (type == "TABLE")
        return kTable;
    if (type == "VIEW")
        return kView;
    if (type == "PACKAGE")
        return kPackage;
    if (type == "PACKAGE BODY")
        return kPackageBody;

    // Perhaps an alias of a table of the statement being written.
    CStringArray tables, aliases;
    // Reached for an unknown name and also for a type not handled above, such as a synonym.
    if (statement.IsEmpty() || !AUtil().GetTablesFromSelect(tables, aliases, statement))
        return kNoKind;
    CString upperName = name;
    upperName.MakeUpper();
    // The arrays run in parallel: aliases[i] belongs to tables[i]. The first match decides and
    // later ones are not tried. With the name E, an alias E and the table SCOTT.EMP, the owner is
    // cut off and EMP is looked up.
    for (INT_PTR i = 0; i < aliases.GetSize() && i < tables.GetSize(); ++i)
    {
        CString alias;
        AUtilText::NormalizeStatement(alias, aliases[i]);
        if (alias.IsEmpty() || alias != upperName)
            continue;
        CString table;
        AUtilText::NormalizeStatement(table, tables[i]);
        if (const int nDot = table.Find('.'); nDot >= 0)
            table = table.Mid(nDot + 1);
        if (!objectType(pConnection, table, type))
            return kNoKind;
        // The caller's name changes even if the type then turns out to be neither a table nor a
        // view.
        name = table;
        return type == "TABLE" ? kTable : type == "VIEW" ? kView : kNoKind;
    }
    return kNoKind;
}

BOOL AOracleSourceHelp::ReadEntries(AConnection* pConnection, int nKind, const CString& name,
                                    std::vector<Entry>& entries)
{
    entries.clear();
    if (pConnection == nullptr)
        return FALSE;
    const BOOL bPackage = nKind == kPackage || nKind == kPackageBody;
    if (!bPackage && nKind != kTable && nKind != kView)
        return FALSE;
    // The last argument matches the number of columns selected: three by the member query, one by
    // the column query.
    AStatementRunner runner(pConnection, withName(bPackage ? kMemberQuery : kColumnQuery, name),
                            bPackage ? 3 : 1);
    // Rows gather in a local list and are moved out only after a complete run, so a query that
    // breaks off halfway leaves the caller's list empty, not partly filled.
    std::vector<Entry> read;
    const AStatementRunner::End end = runner.Run(
        [&](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
            {
                if (row.empty())
                    continue;
                Entry entry;
                entry.text = row[0];
                entry.text.TrimRight();
                if (bPackage)
                {
                    // Position 0 is a function's return value; any other position marks a
                    // procedure.
                    CString position = row.size() > 1 ? row[1] : CString();
                    entry.nImage = position.Trim() == "0" ? kFunctionImage : kProcedureImage;
                }
                else
                    entry.nImage = kColumnImage;
                read.push_back(entry);
            }
            return true;
        });
    if (end != AStatementRunner::kDone)
        return FALSE;
    entries = std::move(read);
    return TRUE;
}

// Has to be called before DoModal, since OnInitDialog checks m_bEntriesTaken once to decide
// whether to query. An empty list with bRead TRUE is a valid result and is not read again.
void AOracleSourceHelp::TakeEntries(int nKind, const std::vector<Entry>& entries, BOOL bRead)
{
    m_nKind = nKind;
    m_entries = entries;
    m_bEntriesRead = bRead;
    m_bEntriesTaken = TRUE;
}

void AOracleSourceHelp::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_list);
}

BOOL AOracleSourceHelp::OnInitDialog()
{
    ADialog::OnInitDialog();
    AMainFrameServices* pFrame = TarvikMainFrame();
    if (CImageList* pImages = pFrame ? pFrame->GetNodeImages(TRUE) : nullptr)
        m_list.SetImageList(pImages);
    if (!m_bEntriesTaken)
    {
        const CString& name = m_strSecondName.IsEmpty() ? m_strFirstName : m_strSecondName;
        m_bEntriesRead = ReadEntries(m_pConnection, m_nKind, name, m_entries);
    }
    const BOOL bPackage = m_nKind == kPackage || m_nKind == kPackageBody;
    for (const Entry& entry : m_entries)
    {
        if (bPackage)
            m_memberNames.Add(entry.text);
        m_list.AddString(entry.text, entry.nImage);
    }
    // SWP_NOSIZE makes the two zeros irrelevant, so the template's size is kept.
    if (m_bEntriesRead)
        SetWindowPos(nullptr, m_x, m_y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    else if (bPackage)
        AUtil().SetCursor(IDC_ARROW);
    return TRUE;
}

void AOracleSourceHelp::OnSelectionChanged()
{
    // With nothing selected the index is -1 and the text chosen earlier stays.
    const int nIndex = m_list.GetCurSel();
    if (nIndex >= 0)
        m_list.GetText(nIndex, m_strChosenText);
}

void AOracleSourceHelp::OnDoubleClick()
{
    // Takes the text first, because OnOK ends the dialog and the caller reads the choice
    // afterwards.
    OnSelectionChanged();
    OnOK();
}
