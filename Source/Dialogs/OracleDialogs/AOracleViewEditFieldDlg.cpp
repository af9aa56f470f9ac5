// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleViewEditFieldDlg (see AOracleViewEditFieldDlg.h).
#include "Dialogs/OracleDialogs/AOracleViewEditFieldDlg.h"

#include "ui/DialogDataExchange.h"

// Carries two texts between the caller and two edits whose control ids the derived dialog passes
// in. They are written to the edits on opening and read back only on OK, so a cancelled dialog
// leaves the caller's texts as they were.
IMPLEMENT_DYNAMIC(AOracleViewEditFieldDlg, ADialog)

AOracleViewEditFieldDlg::AOracleViewEditFieldDlg(UINT nIDTemplate, int nFieldId, int nTextId, CString& text,
                                                 CWnd* pParent)
    : ADialog(nIDTemplate, pParent), m_nFieldId(nFieldId), m_nTextId(nTextId), m_text(text)
{
}

void AOracleViewEditFieldDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, m_nFieldId, m_fieldNameEdit);
    DDX_Control(pDX, m_nTextId, m_textEdit);
}

BOOL AOracleViewEditFieldDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    // m_text is a reference to the derived dialog's own member, bound before that member is
    // constructed; it may be read here but not in the constructor.
    m_textEdit.SetWindowText(m_text);
    m_fieldNameEdit.SetWindowText(m_strFieldName);
    return TRUE;
}

void AOracleViewEditFieldDlg::OnOK()
{
    // Both edits are read before the base OnOK ends the dialog.
    m_fieldNameEdit.GetText(m_strFieldName);
    m_textEdit.GetText(m_text);
    ADialog::OnOK();
}
