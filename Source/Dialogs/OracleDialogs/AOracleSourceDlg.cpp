// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle forms: AOracleSourceDlg, the kind and the name of a new stored unit (see
// AOracleSourceDlg.h).
#include "Dialogs/OracleDialogs/AOracleSourceDlg.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/Base/AUtilBase.h"

#include "core/CStdioFile.h"
#include "ui/WinControls.h"

namespace
{
// Turns a stored unit kind and a typed name into the first text of a new unit. The table links the
// element types of the work tree to a radio button, a template file and a keyword, and both dialog
// handlers look their row up in it. On OK the schema comes from the active tree node,
// BuildSourceText joins the header and the template, and the name is passed to the application for
// the next editor. The kind must be set before the dialog runs.
constexpr AOracleSourceDlg::UnitKind kUnitKinds[] = {
    {118, 119, AOracleSourceDlg::kProcedureId, "oracleproc.txt", "PROCEDURE"},
    {105, 106, AOracleSourceDlg::kFunctionId, "oraclefunc.txt", "FUNCTION"},
    {114, 117, AOracleSourceDlg::kPackageId, "oraclepkg.txt", "PACKAGE"},
    {115, 116, AOracleSourceDlg::kPackageBodyId, "oraclepkb.txt", "PACKAGE BODY"},
    {132, 134, AOracleSourceDlg::kTypeId, "oracletyp.txt", "TYPE"},
    {166, 133, AOracleSourceDlg::kTypeBodyId, "oracletbo.txt", "TYPE BODY"},
};
constexpr UINT kButtons[] = {AOracleSourceDlg::kProcedureId, AOracleSourceDlg::kFunctionId,
                             AOracleSourceDlg::kPackageId,   AOracleSourceDlg::kPackageBodyId,
                             AOracleSourceDlg::kTypeId,      AOracleSourceDlg::kTypeBodyId};

void ShowMessage(const char* pszText)
{
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->ShowMessage(pszText);
}
} // namespace

AOracleSourceDlg::AOracleSourceDlg(CWnd* pParent) : ADialog(IDD, pParent) {}

AOracleSourceDlg::~AOracleSourceDlg() = default;

const AOracleSourceDlg::UnitKind* AOracleSourceDlg::FindUnitKind(int nKind)
{
    // Either number of a row finds it: 118 and 119 both give PROCEDURE. The initial unit type 0 is
    // in no row and gives null.
    for (const UnitKind& kind : kUnitKinds)
        if (kind.nKind == nKind || kind.nPartnerKind == nKind)
            return &kind;
    return nullptr;
}

CString AOracleSourceDlg::BuildSourceText(const UnitKind& kind, const CString& schema, const CString& name,
                                          const CString& templatePath, const CString& lineEnd)
{
    CString folder = templatePath;
    // "templates" becomes "templates/", while a path that already ends in "/" is unchanged. An
    // empty path stays empty, so the file name alone is opened, relative to the current folder.
    if (!folder.IsEmpty() && folder.Right(1) != "/")
        folder += "/";
    CStdioFile file;
    if (!file.Open(folder + kind.pszTemplateFile, CFile::modeRead | CFile::typeText))
        return lineEnd;
    CString lines, line;
    while (file.ReadString(line))
    {
        // Line-end characters left by the reading are removed, so that each line ends in exactly
        // one lineEnd, whichever line ends the template uses.
        line.TrimRight("\r\n");
        lines += line + lineEnd;
    }
    file.Close();
    CString text;
    // For a procedure P1 in schema SCOTT the text starts with "PROCEDURE SCOTT.P1". A readable but
    // empty template still gives this header, which lets OnOK tell it from a failed read.
    text.Format("%s %s.%s%s%s", kind.pszKeyword, schema.GetString(), name.GetString(), lineEnd.GetString(),
                lines.GetString());
    return text;
}

BOOL AOracleSourceDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    const UnitKind* pKind = FindUnitKind(m_nUnitType);
    if (pKind == nullptr)
    {
        ShowMessage("Fatal Error in OnInitDialog (AOracleSourceDlg)");
        return FALSE;
    }
    // Each button is set explicitly, and since the button ids in the table are all different,
    // exactly one ends up checked.
    for (UINT nButton : kButtons)
        CheckDlgButton(static_cast<int>(nButton), nButton == pKind->nButtonId ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void AOracleSourceDlg::OnOK()
{
    const UnitKind* pKind = FindUnitKind(m_nUnitType);
    // Returning FALSE from OnInitDialog does not close a dialog, so the kind is tested again here.
    // Leaving before CDialog::OnOK keeps the dialog open, and an unknown kind cannot be confirmed.
    if (pKind == nullptr)
    {
        ShowMessage("Fatal Error in OnOK (AOracleSourceDlg)");
        return;
    }
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices::ActiveNode node;
    // Without a main frame the node keeps its default values, and the schema is taken from those.
    if (AMainFrameServices* pFrame = TarvikMainFrame())
        pFrame->GetActiveNode(node);
    CString name;
    GetDlgItemText(kNameId, name);
    const CString lineEnd = AUtilBase().GetLineEnd();
    m_strText =
        BuildSourceText(*pKind, node.strSchema, name, pApp ? pApp->GetTemplatePath() : CString(), lineEnd);
    // The next editor window carries the new unit's name, not the tree node's; a template that
    // could not be read gives no header and hands no name over.
    if (pApp && m_strText != lineEnd)
        pApp->SetSaveAnswer(name);
    // Comes last because it ends the dialog: the name must be read and the text stored before the
    // caller continues with GetText.
    CDialog::OnOK();
}
