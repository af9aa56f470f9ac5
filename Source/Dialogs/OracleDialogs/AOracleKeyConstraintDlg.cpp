// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleKeyConstraintDlg, what the constraint forms share (see
// AOracleKeyConstraintDlg.h).
#include "Dialogs/OracleDialogs/AOracleKeyConstraintDlg.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/OracleDialogs/AOraclePrimaryKeySql.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/AOracleCursor.h"

#include "ui/DialogDataExchange.h"

namespace
{
constexpr UINT kNoConstraintName = 1291;       // "Please enter a valid constraintname."
constexpr UINT kExceptionTableQuestion = 1292; // "Entered exception table not found. ..."
constexpr UINT kExceptionTableFailed = 1293;   // "Could not create exception table ..."
constexpr UINT kExceptionTableRefused = 61420; // the name is no [schema.]name
constexpr UINT kConstraintLost = 61421;        // dropped, and the old one could not be added again

AMainFrameServices* mainFrame()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetMainFrame() : nullptr;
}
} // namespace

IMPLEMENT_DYNAMIC(AOracleKeyConstraintDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleKeyConstraintDlg, AFormView)
END_MESSAGE_MAP()

AOracleKeyConstraintDlg::AOracleKeyConstraintDlg(const FormRow& row, const Controls& controls)
    : AFormView(row), m_controls(controls)
{
}

void AOracleKeyConstraintDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, m_controls.schema, m_schemaCombo);
    DDX_Control(pDX, m_controls.table, m_tableCombo);
    DDX_Control(pDX, m_controls.constraint, m_constraintCombo);
    DDX_Control(pDX, m_controls.disable, m_disableCheck);
    DDX_Control(pDX, m_controls.exceptions, m_exceptionEdit);
    // A columns id of 0 marks a form without the two column lists. They then stay unattached, so
    // code that uses them has to test this id first.
    if (m_controls.columns)
    {
        DDX_Control(pDX, m_controls.available, m_availableList);
        DDX_Control(pDX, m_controls.columns, m_columnsList);
    }
}

// Reloads the source list for the current selection, then empties the target, whose entries
// belonged to the earlier one. Deleting from the end keeps the remaining indexes valid.
void AOracleKeyConstraintDlg::RefillColumnPair(int nSourceId, CListBox& target)
{
    RefillControl(nSourceId);
    for (int i = target.GetCount() - 1; i >= 0; --i)
        target.DeleteString(static_cast<UINT>(i));
}

// ---- Load and statements -----------------------------------------------------------------------

BOOL AOracleKeyConstraintDlg::EnableControls(CString* pSchema, CString* pName)
{
    // A new constraint has no earlier definition; the empty text keeps NextStatementFailed from
    // restoring one left from a previous load.
    m_loadedAdd.Empty();
    return AFormView::EnableControls(pSchema, pName);
}

BOOL AOracleKeyConstraintDlg::LoadData(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    LoadDetails();
    // Taken once the base load and LoadDetails are through, before the user edits anything: this
    // is the statement that puts the old constraint back if an alter fails halfway.
    m_loadedAdd = LoadedDefinition();
    return bResult;
}

// Without a window the three outputs stay untouched, so callers pass in empty strings and get them
// back empty.
void AOracleKeyConstraintDlg::selectedNames(CString* pSchema, CString* pTable, CString* pConstraint)
{
    if (!GetSafeHwnd())
        return;
    // Each selected text is copied at once: the combo boxes hand out one shared string.
    *pSchema = m_schemaCombo.GetSelectedText(FALSE);
    *pTable = m_tableCombo.GetSelectedText(FALSE);
    *pConstraint = ConstraintName();
}

// An alter is a drop followed by a create. This is the first statement, the drop; GetNextAlterSQL
// supplies the create as number 1 and then ends the sequence.
CString AOracleKeyConstraintDlg::GetAlterSQL(BOOL bFormatted)
{
    CString schema, table, constraint;
    selectedNames(&schema, &table, &constraint);
    return AOraclePrimaryKeySql::BuildDropSQL(GetConnection(), schema, table, constraint,
                                              GetClauseSeparator(bFormatted));
}

CString AOracleKeyConstraintDlg::GetNextAlterSQL(int nIndex, BOOL bFormatted)
{
    return nIndex == 1 ? GetCreateSQL(bFormatted) : CString(NOMORESTATEMENTS);
}

// Handles the one failure that costs data: in an alter, statement 1 (the create) fails after the
// drop has gone through, and Oracle DDL cannot be rolled back. In other cases, or with no stored
// definition, it returns -1 and does nothing.
int AOracleKeyConstraintDlg::NextStatementFailed(BOOL bAlter, int nIndex)
{
    if (!bAlter || nIndex != 1 || m_loadedAdd.IsEmpty())
        return -1;
    // The old definition is added again. If that works, the table has its former constraint and
    // the result is "not altered".
    if (ExecuteStatement(m_loadedAdd))
        return STATUS_NOT_ALTERED;
    // Both the new and the old definition failed, so the table is now without the constraint. The
    // output bar names it, and the status says that something did change.
    CString schema, table, constraint;
    selectedNames(&schema, &table, &constraint);
    CString line;
    line.Format(LoadText(kConstraintLost), schema.GetString(), constraint.GetString());
    if (AMainFrameServices* pMain = mainFrame())
        pMain->ShowOutput(&line);
    return STATUS_ALTERED_WITH_ERRORS;
}

// ---- The checks before a save ------------------------------------------------------------------

int AOracleKeyConstraintDlg::BeforeApplyCreate()
{
    return checkBeforeSaving();
}

int AOracleKeyConstraintDlg::BeforeApplyAlter()
{
    return checkBeforeSaving();
}

// Returns 0 to stop the save and -1 to let it go on. The name and the column list are checked only
// on forms that have the column lists; the exception table is checked on all of them, and last,
// because it may ask a question and create a table.
int AOracleKeyConstraintDlg::checkBeforeSaving()
{
    if (m_controls.columns)
    {
        CString name;
        m_constraintCombo.GetText(name);
        if (name.IsEmpty())
        {
            AUtil().ShowInformationById(kNoConstraintName);
            m_constraintCombo.SetFocus();
            return 0;
        }
        if (m_columnsList.GetCount() <= 0)
        {
            AUtil().ShowInformationById(m_controls.nEmptyListMessage);
            return 0;
        }
    }
    return checkExceptionTable();
}

int AOracleKeyConstraintDlg::checkExceptionTable()
{
    CString typed;
    m_exceptionEdit.GetWindowText(typed);
    // The trimmed copy only decides whether anything was entered; QuoteExceptionTable receives the
    // text as typed.
    CString trimmed = typed;
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return -1;
    AUtil util;
    CString name;
    // From here on only the quoted name is used, both in the test query and in the CREATE
    // statement.
    if (!AOraclePrimaryKeySql::QuoteExceptionTable(GetConnection(), typed, &name))
    {
        util.ShowInformationById(kExceptionTableRefused);
        m_exceptionEdit.SetFocus();
        return 0;
    }
    auto* pConnection = dynamic_cast<AOracleConnection*>(GetConnection());
    // A table that can be read needs no question, and the save goes on.
    if (AOracleUtil().CanSelectFrom(pConnection, name))
        return -1;
    // Cancel stops the save, Yes tries to create the table first, and any other answer saves
    // without creating it.
    switch (util.AskQuestionById(kExceptionTableQuestion, TRUE))
    {
    case IDCANCEL:
        return 0;
    case IDYES:
    {
        CString statement = AOraclePrimaryKeySql::BuildExceptionTableSQL(name);
        AOracleCursor cursor(pConnection, &statement, FALSE);
        if (cursor.execute(0) != 0)
        {
            const CString* pError = cursor.GetErrorText();
            // Copied into a string of its own, so the message does not depend on the cursor's
            // pointer.
            const CString error = pError ? *pError : CString();
            if (AMainFrameServices* pMain = mainFrame())
            {
                pMain->ShowOutputText(LoadText(kExceptionTableFailed));
                pMain->ShowOutput(&error);
            }
        }
        cursor.close();
        // A failed creation is only reported on the output bar; the save goes on either way, and
        // the constraint statement then meets the missing table.
        return -1;
    }
    default:
        return -1;
    }
}

// ---- Handlers ----------------------------------------------------------------------------------

BOOL AOracleKeyConstraintDlg::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The control ids differ from form to form and are known only at run time, so a static message
    // map cannot list them and the notifications are matched here. A non-null pHandlerInfo means
    // the framework is only looking for a handler, so nothing may run; such calls go to the base.
    if (!pHandlerInfo && nID != 0)
    {
        // Forms without column lists let the table change pass to the base, as there is nothing to
        // refill.
        if (nCode == CBN_SELCHANGE && m_controls.columns && static_cast<int>(nID) == m_controls.table)
        {
            OnTableChanged();
            return TRUE;
        }
        if (nCode == BN_CLICKED && static_cast<int>(nID) == m_controls.disable)
        {
            OnDisableClicked();
            return TRUE;
        }
    }
    return AFormView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void AOracleKeyConstraintDlg::OnTableChanged()
{
    // The chosen columns belong to the previous table, so they are cleared while the available
    // ones are read again.
    RefillColumnPair(m_controls.available, m_columnsList);
}

void AOracleKeyConstraintDlg::OnDisableClicked()
{
    // Oracle collects violating rows only while enabling a constraint, so the exception table can
    // be edited only when "disable" is not checked.
    m_exceptionEdit.EnableWindow(m_disableCheck.GetCheckState() != BST_CHECKED);
}
