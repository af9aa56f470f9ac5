// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle forms: AOracleProcWizard3, the call wizard's values page (see AOracleProcWizard3.h).
#include "Dialogs/OracleDialogs/AOracleProcWizard3.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard4.h"

#include "ui/WinControls.h"

#include <vector>

// Decides whether a unit has IN arguments to ask for, lists them in a combo box and collects one
// typed value per row. HasInArguments comes first, as it stores the package flag by which
// FillArguments picks its statement and decides whether to read a member and overload.
// FillArguments then rebuilds the combo rows and the value list together, so one index serves
// both. From there a selection sets the current row and an edit writes to it.
BEGIN_MESSAGE_MAP(AOracleProcWizard3, ADialog)
ON_CBN_EDITCHANGE(AOracleProcWizard3::kArgumentsId, OnEditChange)
ON_CBN_SELCHANGE(AOracleProcWizard3::kArgumentsId, OnSelectionChange)
END_MESSAGE_MAP()

AOracleProcWizard3::AOracleProcWizard3(CWnd* pParent) : ADialog(IDD, pParent) {}

CString AOracleProcWizard3::InArgumentsStatement(const CString& schema, const CString& name, BOOL bPackage)
{
    // The pattern '%IN%' matches the directions IN and IN/OUT but not OUT. A function's return
    // value has no argument name, so the IS NOT NULL test drops it.
    if (bPackage)
        return AOracleUtil::FormatLiterals(
            "SELECT 1 FROM   sys.all_arguments WHERE  owner = '%s' AND argument_name IS NOT NULL AND    "
            "package_name = '%s' AND in_out LIKE '%IN%' ORDER BY position",
            {schema, name});
    return AOracleUtil::FormatLiterals(
        "SELECT 1 FROM   sys.all_arguments WHERE  owner = '%s' AND object_name = '%s' AND argument_name IS "
        "NOT "
        "NULL AND    package_name IS NULL AND    in_out LIKE '%IN%' ORDER BY position",
        {schema, name});
}

CString AOracleProcWizard3::ArgumentsStatement(const CString& schema, const CString& name, BOOL bPackage,
                                               const CString& member, const CString& overload)
{
    // The test for a null package_name keeps a standalone unit apart from a package member of the
    // same name and owner.
    if (!bPackage)
        return AOracleUtil::FormatLiterals(
            "SELECT argument_name, data_type FROM   sys.all_arguments WHERE  owner        = '%s' AND    "
            "object_name  = '%s' AND    argument_name IS NOT NULL AND    package_name IS NULL AND    "
            "in_out LIKE '%IN%' ORDER BY position",
            {schema, name});
    // An overloaded member lists the arguments of the chosen overload only.
    if (!overload.IsEmpty())
        return AOracleUtil::FormatLiterals(
            "SELECT argument_name, data_type FROM   sys.all_arguments WHERE  owner        = '%s' AND "
            "package_name = '%s' AND object_name  = '%s' AND overload = '%s' AND argument_name IS NOT NULL "
            "AND in_out LIKE '%IN%' ORDER BY position",
            {schema, name, member, overload});
    // With no overload number the member's name alone selects the rows.
    return AOracleUtil::FormatLiterals(
        "SELECT argument_name, data_type FROM   sys.all_arguments WHERE  owner        = '%s' AND "
        "package_name = "
        "'%s' AND object_name  = '%s' AND argument_name IS NOT NULL AND in_out LIKE '%IN%' ORDER BY position",
        {schema, name, member});
}

BOOL AOracleProcWizard3::HasInArguments(AConnection* pConnection, const CString* pSchema,
                                        const CString* pName, BOOL bPackage)
{
    // Stored before the null checks, so the flag changes even when the answer is FALSE for want of
    // a connection or a name.
    m_bPackage = bPackage;
    if (pConnection == nullptr || pSchema == nullptr || pName == nullptr)
        return FALSE;
    AStatementRunner runner(pConnection, InArgumentsStatement(*pSchema, *pName, bPackage));
    AStatementRunner::Row row;
    // One row is enough to answer, so nothing is counted; a failed run and an empty row both give
    // FALSE.
    return runner.ReadFirstRow(row) == AStatementRunner::kDone && !row.empty();
}

BOOL AOracleProcWizard3::OnInitDialog()
{
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetFormElement(nullptr, FALSE);
    // The control must be attached before FillArguments, which does nothing while the combo has no
    // window handle.
    if (m_arguments.SubclassDlgItem(kArgumentsId, this))
    {
        m_arguments.InitColumns(3, 0, 2);
        m_arguments.SetColumnWidths(125, 100, 55);
        m_arguments.SetColumnAlignments(0, 0, 0);
        CString variable, type, value;
        variable.LoadString(kVariableTitle);
        type.LoadString(kTypeTitle);
        value.LoadString(kValueTitle);
        m_arguments.SetColumnHeadings(variable.GetString(), type.GetString(), value.GetString());
    }
    FillArguments();
    ADialog::OnInitDialog();
    if (m_arguments.GetSafeHwnd())
        m_arguments.LimitText(kMaxValueLength);
    return TRUE;
}

void AOracleProcWizard3::FillArguments()
{
    if (!m_arguments.GetSafeHwnd())
        return;
    m_arguments.ResetContent();
    // The list is made anew for the rows below: it never holds more texts than there are rows.
    m_values.RemoveAll();
    // Rows, values and current row are reset before the connection is checked, so without a
    // connection the page shows an empty list and not the arguments of an earlier node.
    m_nCurrentRow = 0;
    AMainFrameServices::ActiveNode node;
    if (AMainFrameServices* pFrame = TarvikMainFrame())
        pFrame->GetActiveNode(node);
    if (node.pConnection == nullptr)
        return;
    CString member;
    if (m_bPackage)
    {
        // The hand-over text is read and cleared at once: it is stored back for the next reader.
        if (ATarvikAppServices* pApp = TarvikApp())
        {
            member = pApp->GetSaveAnswer();
            pApp->SetSaveAnswer(member);
        }
    }
    // Outside a package, or with no entry-point page set, the overload stays empty and
    // ArgumentsStatement adds no filter for it.
    const CString overload = m_bPackage && m_pEntryPoint ? m_pEntryPoint->GetOverload() : CString();
    AStatementRunner runner(
        node.pConnection,
        ArgumentsStatement(node.strSchema, node.strObjectName, m_bPackage, member, overload), 2);
    std::vector<AStatementRunner::Row> rows;
    // The blocks are gathered before anything is listed, because the combo is enabled or disabled
    // by whether any row came at all.
    runner.Run(
        [&rows](const AStatementRunner::Block& block)
        {
            rows.insert(rows.end(), block.begin(), block.end());
            return true;
        });
    // A failed statement or fetch wrote its text to the trace; the rows read before it are listed.
    m_arguments.EnableWindow(!rows.empty());
    for (const AStatementRunner::Row& row : rows)
    {
        CString name = row.empty() ? CString() : row[0];
        CString type = row.size() > 1 ? row[1] : CString();
        name.Trim();
        type.Trim();
        // Each pass adds one value and one combo row, even when the name or type is missing;
        // skipping either would shift later values to the wrong argument.
        m_values.Add(CString());
        m_arguments.AddRow(name.GetString(), type.GetString(), "");
    }
}

CString AOracleProcWizard3::typedText()
{
    CColumnComboEdit& edit = m_arguments.GetEdit();
    if (!edit.GetSafeHwnd())
        return CString();
    // EM_GETLINE writes no terminating zero, so the returned count ends the text. The buffer has
    // 4002 bytes and the message is told 4001, which leaves the last byte untouched.
    std::vector<char> buffer(kMaxValueLength + 2, '\0');
    // EM_GETLINE takes the buffer size in its first word.
    *reinterpret_cast<WORD*>(buffer.data()) = static_cast<WORD>(kMaxValueLength + 1);
    const int nCopied =
        static_cast<int>(edit.SendMessage(EM_GETLINE, 0, reinterpret_cast<LPARAM>(buffer.data())));
    return CString(buffer.data(), nCopied > 0 ? nCopied : 0);
}

void AOracleProcWizard3::OnEditChange()
{
    // The current row is -1 when the combo has no selection, and an empty list has no row 0;
    // typing is then ignored. With three rows, only 0 to 2 pass.
    if (m_nCurrentRow < 0 || m_nCurrentRow >= m_values.GetSize())
        return;
    const CString value = typedText();
    // The value is kept twice: the combo's copy is for display, while m_values is the list that
    // GetValues hands out. Both must change together.
    m_arguments.SetValue(m_nCurrentRow, value);
    m_values.SetAt(m_nCurrentRow, value);
    m_arguments.Invalidate();
}

void AOracleProcWizard3::OnSelectionChange()
{
    // This can store -1, which OnEditChange checks for before it uses the row.
    m_nCurrentRow = m_arguments.GetCurSel();
}
